#include <guided_input/tastatur_fenster.h>

#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#if defined(PULTINO_MIT_XCB)
#include <xcb/xcb.h>
#endif

namespace guided_input {

namespace {

using enum Taste;

// The width of a key in key units, where the key is not one unit wide; every row is 15 units long.
double breiteVon(Taste t)
{
    switch (t) {
    case Ruecktaste:
        return 2;
    case Tabulator:
        return 1.5;
    case Feststell:
        return 1.75;
    case UmschaltRechts:
        return 2.75;
    case Leertaste:
        return 6.25;
    case UmschaltLinks:
    case StrgLinks:
    case WindowsLinks:
    case Alt:
    case AltGr:
    case WindowsRechts:
    case Menue:
    case StrgRechts:
        return 1.25;
    default:
        return 1;
    }
}

// The rows of the main block; the Enter key reaches from the top letter row into the home row.
const QList<QList<Taste>>& reihen()
{
    static const QList<QList<Taste>> r{
        {Zirkumflex, Eins, Zwei, Drei, Vier, Fuenf, Sechs, Sieben, Acht, Neun, Null, Eszett, Akut, Ruecktaste},
        {Tabulator, Q, W, E, R, T, Z, U, I, O, P, Ue, Plus, Eingabe},
        {Feststell, A, S, D, F, G, H, J, K, L, Oe, Ae, Raute},
        {UmschaltLinks, Kleiner, Y, X, C, V, B, N, M, Komma, Punkt, Minus, UmschaltRechts},
        {StrgLinks, WindowsLinks, Alt, Leertaste, AltGr, WindowsRechts, Menue, StrgRechts},
    };
    return r;
}

// A key's place in key units: x from the left end of its row, y the row.
QRectF einheitenFeld(Taste taste)
{
    for (qsizetype y = 0; y < reihen().size(); ++y) {
        double x = 0;
        for (const Taste t : reihen().at(y)) {
            const double b = t == Eingabe ? 1.5 : breiteVon(t);
            if (t == taste)
                return {x, double(y), b, t == Eingabe ? 2.0 : 1.0};
            x += b;
        }
    }
    return {};
}

// The caption of a key without a sign of its own, as short as the cap has room for.
QString beschriftung(Taste t)
{
    switch (t) {
    case Ruecktaste:
        return QStringLiteral("Rücktaste");
    case Tabulator:
        return QStringLiteral("Tab");
    case Eingabe:
        return QStringLiteral("Enter");
    case Feststell:
        return QStringLiteral("Feststell");
    case StrgLinks:
    case StrgRechts:
        return QStringLiteral("Strg");
    case WindowsLinks:
    case WindowsRechts:
        return QStringLiteral("Win");
    case Alt:
        return QStringLiteral("Alt");
    case AltGr:
        return QStringLiteral("Alt Gr");
    case Menue:
        return QStringLiteral("Menü");
    default:
        return {};
    }
}

// Light colours, one per finger and the same on both hands, but for the index fingers, which share
// the middle of the keyboard; the signs stay easy to read on all of them.
QColor fingerFarbe(Finger f)
{
    switch (f) {
    case Finger::KleinLinks:
    case Finger::KleinRechts:
        return QColor(0xF3, 0xC4, 0xDA);
    case Finger::RingLinks:
    case Finger::RingRechts:
        return QColor(0xC6, 0xD9, 0xF7);
    case Finger::MittelLinks:
    case Finger::MittelRechts:
        return QColor(0xC9, 0xEB, 0xC1);
    case Finger::ZeigeLinks:
        return QColor(0xFB, 0xE7, 0xA1);
    case Finger::ZeigeRechts:
        return QColor(0xFC, 0xD0, 0xA8);
    case Finger::Daumen:
        return QColor(0xDF, 0xD3, 0xF1);
    case Finger::Keiner:
        break;
    }
    return QColor(0xE4, 0xE4, 0xE4);
}

// A lit key: dark blue while the input is right, dark red once it has gone wrong.
const QColor kLeuchtet(0x1A, 0x4F, 0xB5);
const QColor kLeuchtetFalsch(0xB0, 0x1E, 0x1E);
const QColor kRand(0x55, 0x55, 0x55);
const QColor kSchrift(0x10, 0x10, 0x10);
const QColor kAltGrSchrift(0x1A, 0x4F, 0xB5);

QPainterPath eingabeUmriss(const QRectF& oben, double einheit)
{
    // The Enter key of the German keyboard: 1.5 units wide in the top letter row, 1.25 in the home row.
    const double unten = 0.25 * einheit;
    QPainterPath p;
    p.moveTo(oben.topLeft());
    p.lineTo(oben.topRight());
    p.lineTo(oben.bottomRight());
    p.lineTo(oben.left() + unten, oben.bottom());
    p.lineTo(oben.left() + unten, oben.top() + oben.height() / 2);
    p.lineTo(oben.left(), oben.top() + oben.height() / 2);
    p.closeSubpath();
    return p;
}

// The Shift key's sign: a hollow arrow pointing up, at the left of the cap.
QPainterPath umschaltPfeil(const QRectF& innen, double einheit)
{
    const double h = einheit * 0.42;
    const double b = einheit * 0.36;
    const double schaft = b * 0.45;
    const QPointF o(innen.left() + b / 2, innen.center().y() - h / 2);
    QPainterPath p;
    p.moveTo(o);
    p.lineTo(o.x() + b / 2, o.y() + h * 0.5);
    p.lineTo(o.x() + schaft / 2, o.y() + h * 0.5);
    p.lineTo(o.x() + schaft / 2, o.y() + h);
    p.lineTo(o.x() - schaft / 2, o.y() + h);
    p.lineTo(o.x() - schaft / 2, o.y() + h * 0.5);
    p.lineTo(o.x() - b / 2, o.y() + h * 0.5);
    p.closeSubpath();
    return p;
}

QString zeichenName(QChar c)
{
    if (c == u' ')
        return QStringLiteral("Leerzeichen");
    return QStringLiteral("„%1“").arg(c);
}

// A key's place in a picture of the given size, the keyboard centred in it.
QRectF feldIn(Taste taste, const QSizeF& groesse)
{
    const double einheit = std::min(groesse.width() / 15.0, groesse.height() / 5.0);
    const QPointF ursprung((groesse.width() - 15 * einheit) / 2, (groesse.height() - 5 * einheit) / 2);
    const QRectF e = einheitenFeld(taste);
    return {ursprung + e.topLeft() * einheit, e.size() * einheit};
}

// What maleTaste is told of the key: not lit, lit alone or lit with the number of its stroke.
constexpr int kAus = -1;
constexpr int kOhneNummer = 0;

void maleTaste(QPainter& p, const TastenKappe& k, const QSizeF& groesse, int nummer, bool falsch)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double einheit = std::min(groesse.width() / 15.0, groesse.height() / 5.0);
    const double luecke = einheit * 0.07;
    const double rundung = einheit * 0.12;
    static const QString familie = pultino::layoutFont(QStringLiteral("Arial"), 10).family();
    const auto schrift = [einheit](double anteil, bool fett = false) {
        QFont f(familie);
        f.setPixelSize(std::max(1, qRound(einheit * anteil)));
        f.setBold(fett);
        return f;
    };
    const bool an = nummer != kAus;
    const QColor licht = falsch ? kLeuchtetFalsch : kLeuchtet;

    const QRectF feld = feldIn(k.taste, groesse).adjusted(luecke / 2, luecke / 2, -luecke / 2, -luecke / 2);
    QPainterPath umriss;
    if (k.taste == Eingabe)
        umriss = eingabeUmriss(feld, einheit);
    else
        umriss.addRoundedRect(feld, rundung, rundung);
    p.setPen(QPen(an ? licht.darker(140) : kRand, an ? einheit * 0.06 : std::max(1.0, einheit * 0.025)));
    p.setBrush(an ? licht : fingerFarbe(k.finger));
    p.drawPath(umriss);

    const QColor schriftFarbe = an ? Qt::white : kSchrift;
    const double rand = einheit * 0.12;
    const QRectF innen = feld.adjusted(rand, rand * 0.6, -rand, -rand * 0.6);
    const QString name = beschriftung(k.taste);
    p.setPen(schriftFarbe);
    if (k.taste == UmschaltLinks || k.taste == UmschaltRechts) {
        p.setPen(QPen(schriftFarbe, std::max(1.0, einheit * 0.04)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(umschaltPfeil(innen, einheit));
    } else if (!name.isEmpty()) {
        p.setFont(schrift(0.24));
        p.drawText(k.taste == Eingabe ? innen.adjusted(0, 0, 0, -feld.height() / 2) : innen,
                   Qt::AlignLeft | Qt::AlignVCenter, name);
    } else if (k.oben == k.unten.toUpper() && k.unten.at(0).isLetter()) {
        // A letter key carries its capital only.
        p.setFont(schrift(0.42));
        p.drawText(innen, Qt::AlignLeft | Qt::AlignTop, k.oben);
    } else if (k.taste != Leertaste) {
        p.setFont(schrift(0.32));
        p.drawText(innen, Qt::AlignLeft | Qt::AlignTop, k.oben);
        p.drawText(innen, Qt::AlignLeft | Qt::AlignBottom, k.unten);
    }
    if (!k.altGr.isEmpty()) {
        p.setPen(an ? Qt::white : kAltGrSchrift);
        p.setFont(schrift(0.3));
        p.drawText(innen, Qt::AlignRight | Qt::AlignBottom, k.altGr);
    }
    // The home keys carry a small ridge that the index fingers feel.
    if (k.taste == F || k.taste == J) {
        p.setPen(QPen(schriftFarbe, einheit * 0.05, Qt::SolidLine, Qt::RoundCap));
        const double y = feld.bottom() - einheit * 0.16;
        p.drawLine(QPointF(feld.center().x() - einheit * 0.14, y), QPointF(feld.center().x() + einheit * 0.14, y));
    }
    if (nummer > 0) {
        const double d = einheit * 0.34;
        const QRectF kreis(feld.right() - d - einheit * 0.06, feld.top() + einheit * 0.06, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(kreis);
        p.setPen(licht);
        p.setFont(schrift(0.26, true));
        p.drawText(kreis, Qt::AlignCenter, QString::number(nummer));
    }
}

} // namespace

TastaturBild::TastaturBild(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tastaturBild"));
    setAccessibleName(QStringLiteral("Tastatur mit der nächsten Taste"));
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy politik(QSizePolicy::Expanding, QSizePolicy::Expanding);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

int TastaturBild::heightForWidth(int breite) const
{
    return qRound(breite / kSeitenverhaeltnis);
}

QSize TastaturBild::sizeHint() const
{
    // Keys of 34 pixels: as wide as the copy-typing window.
    return {15 * 34, 5 * 34};
}

void TastaturBild::zeige(const NaechsterSchritt& schritt)
{
    if (schritt.folge != schritt_.folge || schritt.eingabeFalsch != schritt_.eingabeFalsch)
        update();
    if (schritt.beschreibung != schritt_.beschreibung)
        setAccessibleDescription(schritt.beschreibung.isEmpty() ? QStringLiteral("Die Eingabe ist vollständig.")
                                                                : schritt.beschreibung);
    schritt_ = schritt;
}

QRectF TastaturBild::tastenFeld(Taste taste, const QSizeF& groesse) const
{
    return feldIn(taste, groesse);
}

void TastaturBild::paintEvent(QPaintEvent*)
{
    // The keyboard without lit keys is drawn once per size and kept; a keystroke paints only the keys
    // to light over it.
    const qreal dichte = devicePixelRatioF();
    if (grund_.isNull() || grund_.devicePixelRatio() != dichte || grund_.deviceIndependentSize() != size()) {
        grund_ = QPixmap(size() * dichte);
        grund_.setDevicePixelRatio(dichte);
        grund_.fill(Qt::transparent);
        QPainter g(&grund_);
        for (const TastenKappe& k : tastenKappen())
            maleTaste(g, k, size(), kAus, false);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, grund_);
    // Which stroke each lit key belongs to (1, 2 …); numbers show only for more than one stroke.
    const bool nummeriert = schritt_.folge.size() > 1;
    for (qsizetype i = 0; i < schritt_.folge.size(); ++i)
        for (const Taste t : schritt_.folge.at(i))
            maleTaste(p, kappe(t), size(), nummeriert ? int(i + 1) : kOhneNummer, schritt_.eingabeFalsch);
}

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
    bild_->zeige(schritt);
    // The key that has a screen reader say the line, from the exercise's input box.
    pultino::setCaption(zeile_, zeile(schritt) + QStringLiteral(" – F3 liest es vor."));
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
