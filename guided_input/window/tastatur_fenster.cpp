#include <guided_input/tastatur_fenster.h>

#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#if defined(PULTINO_MIT_XCB)
#include <xcb/xcb.h>
#endif

namespace guided_input {

namespace {

QString zeichenName(QChar c)
{
    if (c == u' ')
        return QStringLiteral("Leerzeichen");
    return QStringLiteral("„%1“").arg(c);
}

} // namespace

TastaturFenster::TastaturFenster(QWidget* uebung)
    : QWidget(uebung, Qt::Tool | Qt::WindowDoesNotAcceptFocus)
    , uebung_(uebung)
{
    setObjectName(QStringLiteral("tastaturFenster"));
    setWindowTitle(titel());
    // It never takes the focus: neither when it appears nor when it is clicked.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    pultino::setBackColor(this, pultino::colors::kButtonFace);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(8, 6, 8, 6);
    spalte->setSpacing(4);
    const QFont schrift = pultino::layoutFont(QStringLiteral("Arial"), 10);

    belegungsHinweis_ = new QLabel(this);
    belegungsHinweis_->setObjectName(QStringLiteral("belegungsHinweis"));
    belegungsHinweis_->setWordWrap(true);
    belegungsHinweis_->setFont(schrift);
    pultino::setForeColor(belegungsHinweis_, 0x001A1A8A);
    belegungsHinweis_->hide();
    // Asked once, when the window is made: the learner reads it and sets the keyboard, or does not.
    if (const auto belegung = desktopBelegung(); belegung && !istDeutscheBelegung(*belegung)) {
        belegungsHinweis_->setText(hinweisFremdeBelegung(*belegung));
        belegungsHinweis_->show();
    }
    spalte->addWidget(belegungsHinweis_);

    bild_ = new TastaturBild(this);
    bild_->setAccessibleName(QStringLiteral("Tastatur mit der nächsten Taste"));
    spalte->addWidget(bild_, 1);

    zeile_ = new QLabel(this);
    zeile_->setObjectName(QStringLiteral("naechsteTasten"));
    zeile_->setFont(schrift);
    zeile_->setWordWrap(true);
    spalte->addWidget(zeile_);

    uebung_->installEventFilter(this);
}

QString TastaturFenster::titel()
{
    return QStringLiteral("Tastatur – mit F2 wieder öffnen");
}

void TastaturFenster::eingabeGeaendert(const QString& ziel, const QString& eingabe)
{
    const NaechsterSchritt schritt = naechsterSchritt(ziel, eingabe);
    bild_->leuchten(schritt.folge, schritt.eingabeFalsch);
    bild_->setAccessibleDescription(schritt.beschreibung.isEmpty() ? QStringLiteral("Die Eingabe ist vollständig.")
                                                                   : schritt.beschreibung);
    pultino::setCaption(zeile_, zeile(schritt));
}

QString TastaturFenster::zeile(const NaechsterSchritt& schritt)
{
    if (!schritt.zeichen)
        return schritt.eingabeFalsch ? QStringLiteral("Zu viel getippt. Als Nächstes: Rücktaste")
                                     : QStringLiteral("Alles richtig eingegeben.");
    const QString naechstes =
        QStringLiteral("Als Nächstes %1: %2").arg(zeichenName(*schritt.zeichen), schritt.beschreibung);
    return schritt.eingabeFalsch ? QStringLiteral("Falsch getippt. ") + naechstes : naechstes;
}

void TastaturFenster::anzeigen()
{
    if (!isVisible() || !platziert_)
        platzieren();
    show();
}

void TastaturFenster::platzieren()
{
    const QScreen* bildschirm = uebung_->screen();
    if (!bildschirm)
        return;
    // The frame the window manager puts around this window is not known before it is shown; it is
    // taken to be the exercise window's.
    const QRect uebungsRahmen = uebung_->frameGeometry();
    const QMargins rahmen(
        uebung_->geometry().left() - uebungsRahmen.left(), uebung_->geometry().top() - uebungsRahmen.top(),
        uebungsRahmen.right() - uebung_->geometry().right(), uebungsRahmen.bottom() - uebung_->geometry().bottom());
    const QSize innen = platziert_ ? size() : sizeHint();
    const QRect platz = platzNeben(bildschirm->availableGeometry(), uebungsRahmen, innen.grownBy(rahmen));
    resize(platz.size().shrunkBy(rahmen));
    // A window's position is that of its frame.
    move(platz.topLeft());
    platziert_ = true;
}

bool TastaturFenster::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == uebung_) {
        switch (event->type()) {
        case QEvent::Move:
            // Moved by the learner, through the window manager: the keyboard goes along.
            if (isVisible())
                platzieren();
            break;
        case QEvent::Hide:
            // Closed or minimised: no keyboard is left behind on its own.
            mitVersteckt_ = isVisible();
            hide();
            break;
        case QEvent::Show:
            if (mitVersteckt_)
                anzeigen();
            mitVersteckt_ = false;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TastaturFenster::event(QEvent* event)
{
    // Where the platform makes the window active all the same (a click on it under some window managers,
    // every new window on some platforms), the exercise gets the keyboard back at once.
    if (event->type() == QEvent::WindowActivate && uebung_->isVisible())
        uebung_->activateWindow();
    return QWidget::event(event);
}

std::optional<QString> TastaturFenster::desktopBelegung()
{
#if defined(PULTINO_MIT_XCB)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t* verbindung = x11->connection();
    // The X keyboard extension keeps the names the keymap was made from in a property of the root window:
    // rules, model, layouts (comma-separated, the first is the one in use at start), variants, options.
    static constexpr char kName[] = "_XKB_RULES_NAMES";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(verbindung, xcb_intern_atom(verbindung, 1, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return std::nullopt;
    const xcb_atom_t eigenschaft = atom->atom;
    free(atom);
    if (eigenschaft == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data;
    xcb_get_property_reply_t* antwort = xcb_get_property_reply(
        verbindung, xcb_get_property(verbindung, 0, screen->root, eigenschaft, XCB_ATOM_STRING, 0, 1024), nullptr);
    if (!antwort)
        return std::nullopt;
    const QByteArray wert(static_cast<const char*>(xcb_get_property_value(antwort)),
                          xcb_get_property_value_length(antwort));
    free(antwort);
    const QList<QByteArray> felder = wert.split('\0');
    if (felder.size() < 3 || felder.at(2).isEmpty())
        return std::nullopt;
    return QString::fromLatin1(felder.at(2).split(',').first()).trimmed();
#else
    return std::nullopt;
#endif
}

QRect platzNeben(const QRect& frei, const QRect& uebung, const QSize& wunsch)
{
    struct Seite {
        QRect raum;     // the free room on this side of the exercise
        bool waagrecht; // beside it, not above or below
        bool davor;     // left of it or above it: the window ends where the exercise begins
    };
    const Seite seiten[] = {
        {QRect(QPoint(frei.left(), uebung.bottom() + 1), frei.bottomRight()), false, false},
        {QRect(QPoint(uebung.right() + 1, frei.top()), frei.bottomRight()), true, false},
        {QRect(frei.topLeft(), QPoint(uebung.left() - 1, frei.bottom())), true, true},
        {QRect(frei.topLeft(), QPoint(frei.right(), uebung.top() - 1)), false, true},
    };
    const Seite* beste = &seiten[0];
    double besterMassstab = -1;
    for (const Seite& s : seiten) {
        const double massstab =
            s.raum.isValid()
                ? std::min({1.0, double(s.raum.width()) / wunsch.width(), double(s.raum.height()) / wunsch.height()})
                : 0.0;
        if (massstab > besterMassstab + 1e-9) {
            beste = &s;
            besterMassstab = massstab;
        }
        if (massstab >= 1.0)
            break;
    }
    const QSize groesse = (QSizeF(wunsch) * std::max(besterMassstab, 0.0)).toSize();
    QRect platz(QPoint(), groesse);
    const QRect& raum = beste->raum;
    if (beste->waagrecht) {
        // Beside the exercise, its top edge level with the exercise's top, where the screen allows.
        platz.moveTop(std::clamp(uebung.top(), raum.top(), std::max(raum.top(), raum.bottom() - groesse.height() + 1)));
        platz.moveLeft(beste->davor ? raum.right() - groesse.width() + 1 : raum.left());
    } else {
        // Below or above it, centred under it where the screen allows.
        const int mitte = uebung.left() + (uebung.width() - groesse.width()) / 2;
        platz.moveLeft(std::clamp(mitte, raum.left(), std::max(raum.left(), raum.right() - groesse.width() + 1)));
        platz.moveTop(beste->davor ? raum.bottom() - groesse.height() + 1 : raum.top());
    }
    return platz;
}

} // namespace guided_input
