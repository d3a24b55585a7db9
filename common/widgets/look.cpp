#include <pultino/widgets/look.h>

#include <pultino/widgets/fonts.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

namespace pultino {

namespace {

// Fusion, except for the chevron a menu bar keeps ready for when it is too narrow: Qt reads that
// picture through its image plugins, loading every one of them, and that alone costs more at start-up
// than showing the window. The chevron is drawn here instead.
class LayoutStyle : public QProxyStyle {
public:
    LayoutStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return chevron(icon == SP_ToolBarVerticalExtensionButton);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // Message boxes show their OK button as text alone.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    static QIcon chevron(bool vertical)
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(60, 60, 60), 1.5));
        if (vertical) {
            painter.rotate(90);
            painter.translate(0, -16);
        }
        for (int x : {4, 9}) {
            painter.drawLine(QPointF(x, 4), QPointF(x + 3.5, 8));
            painter.drawLine(QPointF(x + 3.5, 8), QPointF(x, 12));
        }
        return QIcon(pixmap);
    }
};

} // namespace

void setUpLook(QApplication& app)
{
    installFontSubstitutes();
    auto* style = new LayoutStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(defaultFont());
    Q_UNUSED(app);
}

} // namespace pultino
