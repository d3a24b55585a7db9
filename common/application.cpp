#include "application.h"

#include "fonts.h"
#include "info_dialog.h"
#include "runtime_error.h"
#include "services.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <exception>

namespace pultino {

namespace {

QString describe(const std::exception& e)
{
    if (const auto* runtime = dynamic_cast<const RuntimeError*>(&e))
        return runtime->message();
    return QString::fromLocal8Bit(e.what());
}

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
        if (vertical)
            painter.rotate(90), painter.translate(0, -16);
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

Application::Application(int& argc, char** argv, const QString& programName, const QString& applicationTitle)
    : QApplication(argc, argv)
{
    setApplicationName(programName);
    setApplicationDisplayName(QString());
    setApplicationTitle(applicationTitle);
    setUpLook(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportFatalError(describe(e));
    } catch (...) {
        reportFatalError(QStringLiteral("Unbekannter Fehler"));
    }
}

void reportFatalError(const QString& message)
{
    // A second error while the first is shown must not recurse into another box.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        try {
            messageBox(QStringLiteral("Laufzeitfehler: ") + message);
        } catch (...) {
        }
    }
    endProgramNow(1);
}

int runProgram(int argc, char** argv, const QString& programName, const QString& applicationTitle,
               const std::function<std::unique_ptr<QWidget>()>& makeMainWindow)
{
    Application app(argc, argv, programName, applicationTitle);
    std::unique_ptr<QWidget> window;
    try {
        window = makeMainWindow();
        window->show();
    } catch (const std::exception& e) {
        reportFatalError(describe(e));
    }
    const int status = app.exec();
    window.reset();
    return status;
}

QPoint centredPosition(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return window->pos();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // pos() and frameGeometry() differ by the window manager's frame.
    return frame.topLeft() + (window->pos() - window->frameGeometry().topLeft());
}

void centreOnScreen(QWidget* window)
{
    window->move(centredPosition(window));
}

QAction* addInfoMenu(QMainWindow* window)
{
    QAction* info = window->menuBar()->addAction(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("infoMenu"));
    QObject::connect(info, &QAction::triggered, window, [] { showInfoDialog(); });
    return info;
}

} // namespace pultino
