/*
 * Builds a panel with a keyboard picture that lights the next keys, a line naming them, an
 * optional hint about the desktop's layout and a fixed line about F2 and F3. The panel keeps the
 * target, the input, the solution and the keyboard lage. Both eingabeGeaendert and the watcher's
 * geaendert signal end in nachfuehren, which asks naechsterSchritt and updates the picture, its
 * accessible description and the line. anordnen places the parts by hand from the key height set
 * by tastenHoeheSetzen, and groesseFuer gives the size that layout needs for a given key height.
 */
#include <guided_input/tastatur_tafel.h>

#include "tastatur_beobachter.h"

#include <pultino/widgets/controls.h>
#include <pultino/widgets/fonts.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QtMath>

namespace guided_input {

TastaturTafel::TastaturTafel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tastaturTafel"));
    setFocusPolicy(Qt::NoFocus);
    const QFont schrift = pultino::layoutFont(QStringLiteral("Arial"), 11);

    belegungsHinweis_ = new QLabel(this);
    belegungsHinweis_->setObjectName(QStringLiteral("belegungsHinweis"));
    belegungsHinweis_->setWordWrap(true);
    belegungsHinweis_->setFont(schrift);
    pultino::setForeColor(belegungsHinweis_, 0x001A1A8A);
    belegungsHinweis_->hide();

    bild_ = new TastaturBild(this);
    bild_->setAccessibleName(QStringLiteral("Tastatur mit der nächsten Taste"));

    zeile_ = new QLabel(this);
    zeile_->setObjectName(QStringLiteral("naechsteTasten"));
    zeile_->setFont(schrift);
    zeile_->setWordWrap(true);
    zeile_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    f2Hinweis_ =
        new QLabel(QStringLiteral("Mit F2 blenden Sie die Tastatur aus und ein, F3 liest den Satz darüber vor."), this);
    f2Hinweis_->setObjectName(QStringLiteral("f2Hinweis"));
    f2Hinweis_->setFont(pultino::defaultFont());
    f2Hinweis_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    pultino::setForeColor(f2Hinweis_, 0x00505050);

    // The keyboard as the desktop has it now, and again whenever the learner changes it.
    beobachter_ = new TastaturBeobachter(this);
    // The lage is taken over at start only when the watcher knows the desktop's keyboard;
    // otherwise lage_ keeps the value it was initialised with.
    if (beobachter_->weiss())
        lageUebernehmen(beobachter_->lage());
    // A change of layout both updates the hint and works out the next step again, since the keys
    // to press depend on the lage.
    connect(beobachter_, &TastaturBeobachter::geaendert, this, [this](const Tastaturlage& lage) {
        lageUebernehmen(lage);
        nachfuehren();
    });
}

void TastaturTafel::lageUebernehmen(const Tastaturlage& lage)
{
    lage_ = lage;
    const QString hinweis = guided_input::belegungsHinweis(lage);
    // lage_ is taken over in any case, but an unchanged hint means no relayout and no signal.
    // Because belegungsHinweis() returns an empty string while the label is hidden, an empty hint
    // on a hidden label also counts as unchanged.
    if (hinweis == belegungsHinweis())
        return;
    belegungsHinweis_->setText(hinweis);
    belegungsHinweis_->setHidden(hinweis.isEmpty());
    anordnen();
    Q_EMIT belegungsHinweisGeaendert(hinweis);
}

void TastaturTafel::eingabeGeaendert(const QString& ziel, const QString& eingabe, Loesung loesung)
{
    ziel_ = ziel;
    eingabe_ = eingabe;
    loesung_ = loesung;
    nachfuehren();
}

void TastaturTafel::nachfuehren()
{
    const NaechsterSchritt schritt = naechsterSchritt(ziel_, eingabe_, lage_, loesung_);
    bild_->leuchten(schritt.folge, schritt.eingabeFalsch);
    // A screen reader hears of each change of the description: it changes only with the keys.
    const QString beschreibung = schritt.beschreibung.isEmpty() ? schritt.satz : schritt.beschreibung;
    if (bild_->accessibleDescription() != beschreibung)
        bild_->setAccessibleDescription(beschreibung);
    // satzGeaendert goes out only when the sentence differs, so repeated calls for the same step
    // stay silent.
    if (schritt.satz == satz_)
        return;
    satz_ = schritt.satz;
    pultino::setCaption(zeile_, satz_);
    Q_EMIT satzGeaendert(satz_);
}

QString TastaturTafel::belegungsHinweis() const
{
    return belegungsHinweis_->isHidden() ? QString() : belegungsHinweis_->text();
}

namespace {

// The room around and between the panel's parts, in device-independent pixels.
constexpr int kRand = 8;
constexpr int kAbstand = 4;

} // namespace

int TastaturTafel::zeilenHoehe() const
{
    // The line has room for three lines of text always, so that the panel keeps its height as it changes.
    return 3 * QFontMetrics(zeile_->font()).lineSpacing() + 2;
}

int TastaturTafel::textHoehe(const QLabel* label, int breite) const
{
    // At least 1, so that a panel narrower than its two margins never asks the label for its
    // height at a zero or negative width.
    return label->heightForWidth(std::max(1, breite));
}

QSize TastaturTafel::groesseFuer(double tastenHoehe, int mindestBreite) const
{
    // For example, a key height of 30 gives a 450 by 150 picture and a width of at least 466.
    // Without the layout hint, the height is 8 + 150 + 4, then three line spacings + 2, then the
    // F2 line's height, then 8.
    const int bildBreite = qCeil(15 * tastenHoehe);
    const int breite = std::max(mindestBreite, bildBreite + 2 * kRand);
    int hoehe = kRand + qCeil(5 * tastenHoehe) + kAbstand;
    // The hint is measured at the width inside the margins, the same width anordnen gives it.
    if (!belegungsHinweis_->isHidden())
        hoehe += textHoehe(belegungsHinweis_, breite - 2 * kRand) + kAbstand;
    hoehe += zeilenHoehe() + f2Hinweis_->sizeHint().height() + kRand;
    return {breite, hoehe};
}

void TastaturTafel::tastenHoeheSetzen(double tastenHoehe)
{
    tastenHoehe_ = tastenHoehe;
    // The picture's size follows this key height alone, not the panel's width.
    anordnen();
}

void TastaturTafel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    anordnen();
}

void TastaturTafel::anordnen()
{
    const int innen = width() - 2 * kRand;
    int y = kRand;
    if (!belegungsHinweis_->isHidden()) {
        const int h = textHoehe(belegungsHinweis_, innen);
        belegungsHinweis_->setGeometry(kRand, y, innen, h);
        y += h + kAbstand;
    }
    // The picture is 15 by 5 key units, centred across the panel; the F2 line sits directly below
    // the three-line text area.
    const QSize bild(qCeil(15 * tastenHoehe_), qCeil(5 * tastenHoehe_));
    bild_->setGeometry((width() - bild.width()) / 2, y, bild.width(), bild.height());
    y += bild.height() + kAbstand;
    const int zeilenHoehe = this->zeilenHoehe();
    zeile_->setGeometry(kRand, y, innen, zeilenHoehe);
    f2Hinweis_->setGeometry(kRand, y + zeilenHoehe, innen, f2Hinweis_->sizeHint().height());
}

} // namespace guided_input
