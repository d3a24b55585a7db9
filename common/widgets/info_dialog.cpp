#include <pultino/widgets/info_dialog.h>

#include <pultino/widgets/accessible.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/twips.h>
#include <pultino/widgets/window_placement.h>

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace pultino {

namespace {

constexpr QChar kLineSeparator = QChar(13);

// The credit lines the program has given for its pictures, in full and in the short form the legal
// notice shows.
QStringList& pictureCredits()
{
    static QStringList credits;
    return credits;
}
QStringList& shortPictureCredits()
{
    static QStringList credits;
    return credits;
}

// The information window: texts, places and fonts as the suite's other windows show them.
class InfoDialog : public QWidget {
public:
    InfoDialog()
        : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint)
    {
        setObjectName(QStringLiteral("infoFenster"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Information"));
        setWindowIcon(QIcon(QStringLiteral(":/pultino/info.svg")));
        setFixedSize(pxSize(kInfoDialogLayout.clientWidth, kInfoDialogLayout.clientHeight));
        keepFixedSize(this);
        setBackColor(this, colors::kWhite);
        setFocusPolicy(Qt::NoFocus);
        // A dialog to a screen reader, though no QDialog: it has no buttons and waits for nothing.
        setAccessibleRole(this, QAccessible::Dialog);

        auto* titelRahmen =
            makeFrame(this, QStringLiteral("titelRahmen"), QString(), 120, 120, 6855, 1095, colors::kWhite);
        makeLabel(titelRahmen, QStringLiteral("reihenName"), QStringLiteral("Zerbo-Lernmodule"), 120, 0, 6615, 975,
                  {.font = layoutFont(QStringLiteral("Comic Sans MS"), 36),
                   .backColor = std::nullopt,
                   .foreColor = 0x000000C0});

        makeLabel(this, QStringLiteral("entwickeltVom"), QStringLiteral("Entwickelt vom"), 240, 1320, 3615, 375,
                  {.font = layoutFont(QStringLiteral("Arial Rounded MT Bold"), 14.25), .backColor = std::nullopt});
        const LabelLook addressLook{.font = layoutFont(QStringLiteral("MS Sans Serif"), 12, true)};
        makeLabel(this, QStringLiteral("anschrift1"), QStringLiteral("Pultino-Projekt"), 240, 1800, 3375, 375,
                  addressLook);
        makeLabel(this, QStringLiteral("anschrift2"), QStringLiteral("Die Entwickler"), 240, 2160, 3375, 375,
                  addressLook);
        makeLabel(this, QStringLiteral("anschrift3"), QStringLiteral("Freie Lernsoftware"), 240, 2520, 3375, 375,
                  addressLook);
        makeLabel(this, QStringLiteral("anschrift4"), QStringLiteral("für Schule und Kurs"), 240, 2880, 3375, 375,
                  addressLook);

        const LabelLook contactLook{.backColor = std::nullopt};
        makeLabel(this, QStringLiteral("telefon"), QStringLiteral("Telefon: keine Hotline"), 3840, 2280, 3135, 255,
                  contactLook);
        makeLabel(this, QStringLiteral("eMail"), QStringLiteral("E-Mail: kontakt@pultino.example"), 3840, 2640, 3135,
                  255, contactLook);
        makeLabel(this, QStringLiteral("internet"), QStringLiteral("Internet: www.pultino.example"), 3840, 3000, 2775,
                  255, contactLook);

        auto* hinweisRahmen = makeFrame(this, QStringLiteral("hinweisRahmen"), QStringLiteral("Rechtlicher Hinweis"),
                                        120, 3600, 3495, 1575, colors::kWhite);
        const QStringList noticeText =
            QStringList{QStringLiteral("Freie Software unter der GNU GPL 3.0 oder später, ohne jede Gewährleistung.")} +
            shortPictureCredits();
        auto* notice = makeLabel(hinweisRahmen, QStringLiteral("rechtlicherHinweis"), noticeText.join(u' '), 240, 360,
                                 3135, 1215, contactLook);
        notice->setToolTip(pictureCredits().join(QLatin1Char('\n')));

        auto* versionRahmen = makeFrame(this, QStringLiteral("versionRahmen"), QStringLiteral("Version"), 3720, 3600,
                                        3255, 1575, colors::kWhite);
        auto* version = makeLabel(versionRahmen, QStringLiteral("version"), QString(), 240, 360, 2775, 975,
                                  {.backColor = std::nullopt, .alignment = Qt::AlignHCenter | Qt::AlignTop});

        // The dialog opens at its fixed place on the screen, with the version text.
        move(pxPoint(2400, 1000));
        const QString versionText =
            composeVersionText(QString::fromUtf16(kProductName), QString::fromUtf16(kVersionCode));
        setCaption(version, versionText);
        version->setText(version->text().replace(kLineSeparator, u'\n'));
    }

    // The control the focus goes back to when the dialog closes.
    void zurueckAn(QWidget* control)
    {
        if (control && control->window() != this)
            zurueck_ = control;
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        // Which window becomes active once the dialog is gone is the desktop's choice, and the focus goes with
        // it: without a window manager to none, and a window may hand it to its menu bar, where it last was.
        if (zurueck_ && zurueck_->isVisible()) {
            zurueck_->setFocus(Qt::OtherFocusReason);
            zurueck_->activateWindow();
        }
    }

    // Escape closes it, as it closes every dialog on the desktop.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    QPointer<QWidget> zurueck_;
};

QPointer<InfoDialog>& openDialog()
{
    static QPointer<InfoDialog> dialog;
    return dialog;
}

} // namespace

QString composeVersionText(const QString& productName, const QString& versionCode)
{
    return productName + kLineSeparator + QStringLiteral("Versions-Nr.: ") + versionCode + kLineSeparator +
           QStringLiteral("Bei Rückfragen bitte stets angeben!") + kLineSeparator +
           QStringLiteral("Windows 95/98/ME/XP/Vista");
}

void showInfoDialog(QWidget* zurueck)
{
    QPointer<InfoDialog>& dialog = openDialog();
    if (!dialog) {
        dialog = new InfoDialog;
        dialog->zurueckAn(zurueck ? zurueck : QApplication::focusWidget());
    } else if (dialog->isVisible() && onWayland()) {
        // Wayland lets no program raise its own window, but a compositor puts a window that appears
        // in front of the others: the open dialog is shown afresh, with its text as it was.
        dialog->hide();
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

QWidget* infoDialog()
{
    return openDialog().data();
}

void addPictureCredit(const QString& credit, const QString& shortCredit)
{
    if (!pictureCredits().contains(credit))
        pictureCredits().append(credit);
    if (!shortPictureCredits().contains(shortCredit))
        shortPictureCredits().append(shortCredit);
}

} // namespace pultino
