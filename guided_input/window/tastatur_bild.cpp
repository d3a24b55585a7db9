#include <guided_input/tastatur_bild.h>

#include <pultino/widgets/fonts.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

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
QRectF einheitenRechteck(Taste taste)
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

// A lit key: dark blue while the input is right, dark red once it has gone wrong.
const QColor kLeuchtet(0x1A, 0x4F, 0xB5);
const QColor kLeuchtetFalsch(0xB0, 0x1E, 0x1E);
const QColor kRand(0x55, 0x55, 0x55);
const QColor kSchrift(0x10, 0x10, 0x10);
// The Alt Gr signs in a blue of their own, apart from a lit key's.
const QColor kAltGrSchrift(0x23, 0x3C, 0x9A);

// Dark signs on a light fill, white ones on a dark fill.
bool dunkel(const QColor& farbe)
{
    return 0.299 * farbe.redF() + 0.587 * farbe.greenF() + 0.114 * farbe.blueF() < 0.5;
}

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

double einheitIn(const QSizeF& groesse)
{
    return std::min(groesse.width() / 15.0, groesse.height() / 5.0);
}

QRectF rechteckIn(Taste taste, const QSizeF& groesse)
{
    const double einheit = einheitIn(groesse);
    const QPointF ursprung((groesse.width() - 15 * einheit) / 2, (groesse.height() - 5 * einheit) / 2);
    const QRectF e = einheitenRechteck(taste);
    return {ursprung + e.topLeft() * einheit, e.size() * einheit};
}

// One piece of writing on a cap: where it goes, in which font and how it is aligned.
struct Schriftzug {
    QRectF rahmen;
    QFont schrift;
    int ausrichtung;
    QString text;
    bool altGr = false;
};

struct Kappenbild {
    QRectF kappe; // the cap without the gap around it
    QRectF innen; // where its writing goes
    double einheit = 0;
    QList<Schriftzug> schriftzuege;
};

// Where a key's cap and its writing lie in a picture of the given size.
Kappenbild kappenbild(const TastenKappe& k, const QSizeF& groesse)
{
    static const QString familie = pultino::layoutFont(QStringLiteral("Arial"), 10).family();
    Kappenbild b;
    b.einheit = einheitIn(groesse);
    const double einheit = b.einheit;
    const auto schrift = [einheit](double anteil) {
        QFont f(familie);
        f.setPixelSize(std::max(1, qRound(einheit * anteil)));
        return f;
    };
    const double luecke = einheit * 0.07;
    b.kappe = rechteckIn(k.taste, groesse).adjusted(luecke / 2, luecke / 2, -luecke / 2, -luecke / 2);
    const double rand = einheit * 0.12;
    b.innen = b.kappe.adjusted(rand, rand * 0.6, -rand, -rand * 0.6);
    const QString name = beschriftung(k.taste);
    if (k.taste == UmschaltLinks || k.taste == UmschaltRechts || k.taste == Leertaste) {
        // The Shift keys carry an arrow, the space bar nothing.
    } else if (!name.isEmpty()) {
        b.schriftzuege.append({k.taste == Eingabe ? b.innen.adjusted(0, 0, 0, -b.kappe.height() / 2) : b.innen,
                               schrift(0.24), Qt::AlignLeft | Qt::AlignVCenter, name});
    } else if (k.oben == k.unten.toUpper() && k.unten.at(0).isLetter()) {
        // A letter key carries its capital only.
        b.schriftzuege.append({b.innen, schrift(0.42), Qt::AlignLeft | Qt::AlignTop, k.oben});
    } else {
        b.schriftzuege.append({b.innen, schrift(0.32), Qt::AlignLeft | Qt::AlignTop, k.oben});
        b.schriftzuege.append({b.innen, schrift(0.32), Qt::AlignLeft | Qt::AlignBottom, k.unten});
    }
    if (!k.altGr.isEmpty())
        b.schriftzuege.append({b.innen, schrift(0.3), Qt::AlignRight | Qt::AlignBottom, k.altGr, true});
    return b;
}

// What maleTaste is told of the key: not lit, lit alone or lit with the number of its stroke.
constexpr int kAus = -1;
constexpr int kOhneNummer = 0;

void maleTaste(QPainter& p, const TastenKappe& k, const QSizeF& groesse, const QColor& fuellung, int nummer,
               bool falsch)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Kappenbild b = kappenbild(k, groesse);
    const double einheit = b.einheit;
    const double rundung = einheit * 0.12;
    const bool an = nummer != kAus;
    const QColor licht = falsch ? kLeuchtetFalsch : kLeuchtet;

    QPainterPath umriss;
    if (k.taste == Eingabe)
        umriss = eingabeUmriss(b.kappe, einheit);
    else
        umriss.addRoundedRect(b.kappe, rundung, rundung);
    p.setPen(QPen(an ? licht.darker(140) : kRand, an ? einheit * 0.06 : std::max(1.0, einheit * 0.025)));
    const QColor grund = an ? licht : fuellung;
    p.setBrush(grund);
    p.drawPath(umriss);

    const bool hell = dunkel(grund);
    const QColor schriftFarbe = hell ? Qt::white : kSchrift;
    if (k.taste == UmschaltLinks || k.taste == UmschaltRechts) {
        p.setPen(QPen(schriftFarbe, std::max(1.0, einheit * 0.04)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(umschaltPfeil(b.innen, einheit));
    }
    for (const Schriftzug& s : b.schriftzuege) {
        p.setPen(s.altGr && !hell ? kAltGrSchrift : schriftFarbe);
        p.setFont(s.schrift);
        p.drawText(s.rahmen, s.ausrichtung, s.text);
    }
    // The home keys carry a small ridge that the index fingers feel.
    if (k.taste == F || k.taste == J) {
        p.setPen(QPen(schriftFarbe, einheit * 0.05, Qt::SolidLine, Qt::RoundCap));
        const double y = b.kappe.bottom() - einheit * 0.16;
        p.drawLine(QPointF(b.kappe.center().x() - einheit * 0.14, y),
                   QPointF(b.kappe.center().x() + einheit * 0.14, y));
    }
    if (nummer > 0) {
        const double d = einheit * 0.34;
        const QRectF kreis(b.kappe.right() - d - einheit * 0.06, b.kappe.top() + einheit * 0.06, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(kreis);
        p.setPen(licht);
        QFont zahl(b.schriftzuege.isEmpty() ? QFont() : b.schriftzuege.first().schrift);
        zahl.setPixelSize(std::max(1, qRound(einheit * 0.26)));
        zahl.setBold(true);
        p.setFont(zahl);
        p.drawText(kreis, Qt::AlignCenter, QString::number(nummer));
    }
}

} // namespace

TastaturBild::TastaturBild(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tastaturBild"));
    setAccessibleName(QStringLiteral("Tastatur"));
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
    return {15 * 34, 5 * 34};
}

void TastaturBild::leuchten(const Tastenfolge& folge, bool falsch)
{
    if (folge == leuchtend_ && falsch == falsch_)
        return;
    leuchtend_ = folge;
    falsch_ = falsch;
    update();
}

void TastaturBild::setzeTastenFarbe(Taste taste, const QColor& farbe)
{
    if (farbe.isValid())
        farben_.insert(taste, farbe);
    else
        farben_.remove(taste);
    grund_ = QPixmap();
    update();
}

void TastaturBild::setzeTastenFarben(const QMap<Taste, QColor>& farben)
{
    farben_.clear();
    for (auto it = farben.cbegin(); it != farben.cend(); ++it)
        if (it.value().isValid())
            farben_.insert(it.key(), it.value());
    grund_ = QPixmap();
    update();
}

QColor TastaturBild::tastenFarbe(Taste taste) const
{
    return farben_.value(taste, fingerFarbe(kappe(taste).finger));
}

QColor TastaturBild::fingerFarbe(Finger finger)
{
    // Light colours, one per finger and the same on both hands, but for the index fingers, which share
    // the middle of the keyboard; the signs stay easy to read on all of them.
    switch (finger) {
    case Finger::KleinLinks:
    case Finger::KleinRechts:
        return {0xF3, 0xC4, 0xDA};
    case Finger::RingLinks:
    case Finger::RingRechts:
        return {0xC6, 0xD9, 0xF7};
    case Finger::MittelLinks:
    case Finger::MittelRechts:
        return {0xC9, 0xEB, 0xC1};
    case Finger::ZeigeLinks:
        return {0xFB, 0xE7, 0xA1};
    case Finger::ZeigeRechts:
        return {0xFC, 0xD0, 0xA8};
    case Finger::Daumen:
        return {0xDF, 0xD3, 0xF1};
    case Finger::Keiner:
        break;
    }
    return {0xE4, 0xE4, 0xE4};
}

QRectF TastaturBild::tastenRechteck(Taste taste, const QSizeF& groesse)
{
    return rechteckIn(taste, groesse);
}

double TastaturBild::tastenHoehe(const QSizeF& groesse)
{
    return einheitIn(groesse);
}

bool TastaturBild::beschriftungenPassen(const QSizeF& groesse)
{
    for (const TastenKappe& k : tastenKappen()) {
        const Kappenbild b = kappenbild(k, groesse);
        // The capital and the Alt Gr sign share a cap's bottom right; they must not run into each other.
        QList<QRectF> belegt;
        for (const Schriftzug& s : b.schriftzuege) {
            const QRectF noetig = QFontMetricsF(s.schrift).boundingRect(s.rahmen, s.ausrichtung, s.text);
            if (!b.innen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(noetig))
                return false;
            for (const QRectF& anderer : belegt)
                if (anderer.intersects(noetig))
                    return false;
            belegt.append(noetig);
        }
    }
    return true;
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
            maleTaste(g, k, size(), tastenFarbe(k.taste), kAus, false);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, grund_);
    // Which stroke each lit key belongs to (1, 2 …); numbers show only for more than one stroke.
    const bool nummeriert = leuchtend_.size() > 1;
    for (qsizetype i = 0; i < leuchtend_.size(); ++i)
        for (const Taste t : leuchtend_.at(i))
            maleTaste(p, kappe(t), size(), tastenFarbe(t), nummeriert ? int(i + 1) : kOhneNummer, falsch_);
}

} // namespace guided_input
