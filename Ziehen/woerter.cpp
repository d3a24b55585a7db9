#include "woerter.h"

#include "text.h"
#include "textfile.h"

#include <array>

namespace ziehen {

namespace {

constexpr int kMaxZeilenlaenge = 32767; // a line length is a 16-bit counter

struct Einstellung {
    std::int16_t Einstellungen::*feld;
    const char16_t* standard;
    const char16_t* name; // what the setting means, for messages
};

constexpr std::array<Einstellung, 4> kEinstellungen = {{
    {&Einstellungen::worte_je_level, u"5", u"Wörter je Level"},
    {&Einstellungen::fangweite, u"100", u"Fangweite"},
    {&Einstellungen::runden_je_level, u"3", u"Runden je Level"},
    {&Einstellungen::level_anzahl, u"7", u"Anzahl der Level"},
}};

QString zeilenwort(const QString& zeile)
{
    return zeile.isEmpty() ? QStringLiteral("Eine leere Zeile") : QStringLiteral("Das Wort ") + zitat(zeile);
}

} // namespace

QStringList zeichenVon(const QString& text)
{
    QStringList zeichen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool paar = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        zeichen.append(text.mid(i, paar ? 2 : 1));
        if (paar)
            ++i;
    }
    return zeichen;
}

int zeichenzahl(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return n;
}

QString zitat(const QString& text)
{
    constexpr int kHoechstens = 40;
    // Walks only as far as the quote needs: a line may be very long.
    qsizetype ende = 0;
    for (int n = 0; n < kHoechstens && ende < text.size(); ++n)
        ende += text[ende].isHighSurrogate() && ende + 1 < text.size() && text[ende + 1].isLowSurrogate() ? 2 : 1;
    if (ende >= text.size())
        return u'„' + text + u'“';
    return u'„' + text.left(ende) + QStringLiteral("…“");
}

WortTabelle::WortTabelle(int levelAnzahl, int worteJeLevel)
    : levelAnzahl_(levelAnzahl)
    , worteJeLevel_(worteJeLevel)
{
}

const WortTabelle::Eintrag* WortTabelle::finde(int level, int eintrag) const
{
    const auto it = levels_.find(level);
    if (it == levels_.end() || eintrag < 1 || eintrag > int(it->second.size()))
        return nullptr;
    return &it->second[std::size_t(eintrag - 1)];
}

QString WortTabelle::wort(int level, int eintrag) const
{
    const Eintrag* e = finde(level, eintrag);
    return e ? e->wort : QString();
}

int WortTabelle::zeile(int level, int eintrag) const
{
    const Eintrag* e = finde(level, eintrag);
    return e ? e->zeile : 0;
}

int WortTabelle::belegt(int level) const
{
    const auto it = levels_.find(level);
    if (it == levels_.end())
        return 0;
    int n = 0;
    for (const Eintrag& e : it->second)
        n += e.zeile != 0;
    return n;
}

void WortTabelle::ablegen(int level, int eintrag, const QString& wort, int zeile)
{
    Q_ASSERT(level >= 1 && level <= levelAnzahl_ && eintrag >= 1 && eintrag <= worteJeLevel_);
    std::vector<Eintrag>& eintraege = levels_[level];
    if (int(eintraege.size()) < eintrag)
        eintraege.resize(std::size_t(eintrag));
    eintraege[std::size_t(eintrag - 1)] = {wort, zeile};
}

Leseergebnis woerter_lesen(const QStringList& zeilen, Lesemodus modus)
{
    Leseergebnis ergebnis;
    const bool abbrechen = modus == Lesemodus::Abbrechen;
    const auto fehler = [&](int zeile, const QString& text) { ergebnis.fehler.push_back({zeile, text}); };

    // Lines 1 to 4: the settings; a line the file does not have leaves the default.
    Einstellungen& e = ergebnis.einstellungen;
    qsizetype naechste = 0;
    for (const Einstellung& einstellung : kEinstellungen) {
        QString text = QString::fromUtf16(einstellung.standard);
        int zeile = 0;
        if (naechste < zeilen.size()) {
            text = zeilen[naechste++];
            zeile = int(naechste);
        }
        const double wert = pultino::roundHalfEven(pultino::leadingNumber(text));
        if (!pultino::fitsInt16(wert)) {
            fehler(zeile, QStringLiteral("Überlauf: %1 ist %2, erlaubt ist -32768 bis 32767.")
                              .arg(QString::fromUtf16(einstellung.name), zitat(text.trimmed())));
            if (abbrechen)
                return ergebnis;
            continue; // the default stays
        }
        e.*einstellung.feld = std::int16_t(wert);
    }

    // The table needs at least one level and one entry per level.
    const Einstellungen standard;
    for (const auto& [feld, nummer] :
         {std::pair{&Einstellungen::worte_je_level, 1}, std::pair{&Einstellungen::level_anzahl, 4}}) {
        if (e.*feld >= 1)
            continue;
        fehler(nummer, QStringLiteral("%1 ist %2, muss aber mindestens 1 sein.")
                           .arg(QString::fromUtf16(kEinstellungen[std::size_t(nummer - 1)].name))
                           .arg(e.*feld));
        if (abbrechen)
            return ergebnis;
        e.*feld = standard.*feld;
    }
    ergebnis.woerter = WortTabelle(e.level_anzahl, e.worte_je_level);

    // The word list: each word goes to level (longest line so far) - 6, at the level's next entry;
    // once a level is full, further words overwrite its last entry.
    int m = 0;
    int k = 0;
    for (qsizetype i = naechste; i < zeilen.size(); ++i) {
        const int zeile = int(i + 1);
        const QString wort = zeilen[i].normalized(QString::NormalizationForm_C);
        const int laenge = zeichenzahl(wort);
        if (laenge > kMaxZeilenlaenge) {
            fehler(
                zeile,
                QStringLiteral("Die Zeile ist zu lang (%1 Zeichen, höchstens %2).").arg(laenge).arg(kMaxZeilenlaenge));
            if (abbrechen)
                return ergebnis;
            continue;
        }
        const int mVorher = m;
        const int kVorher = k;
        if (laenge > m) {
            m = laenge;
            k = 1;
        }
        if (wort == QStringLiteral("#")) {
            ergebnis.endeZeile = zeile;
            break;
        }
        const int level = m - 6;
        QString grund;
        if (level < 1) {
            grund = QStringLiteral("%1 (%2 Zeichen) käme in Level %3. Die Wortliste muss mit Wörtern aus 7 "
                                   "Zeichen beginnen; bis hierher war keine Zeile länger als %4 Zeichen.")
                        .arg(zeilenwort(wort))
                        .arg(laenge)
                        .arg(level)
                        .arg(m);
        } else if (level > e.level_anzahl) {
            grund = QStringLiteral("%1 (%2 Zeichen) käme in Level %3, es gibt aber nur %4 Level "
                                   "(Wörter mit höchstens %5 Zeichen).")
                        .arg(zeilenwort(wort))
                        .arg(laenge)
                        .arg(level)
                        .arg(e.level_anzahl)
                        .arg(e.level_anzahl + 6);
        } else if (laenge > kMaxWortlaenge) {
            grund = QStringLiteral("%1 hat %2 Zeichen; ein Wort darf höchstens %3 Zeichen haben.")
                        .arg(zeilenwort(wort))
                        .arg(laenge)
                        .arg(kMaxWortlaenge);
        }
        if (!grund.isEmpty()) {
            fehler(zeile, grund);
            if (abbrechen)
                return ergebnis;
            m = mVorher; // go on as if the line were not there
            k = kVorher;
            continue;
        }
        if (const int frueher = ergebnis.woerter.zeile(level, k); frueher != 0 && !abbrechen) {
            if (++ergebnis.ersetztAnzahl <= Leseergebnis::kMaxErsetzt)
                ergebnis.ersetzt.push_back(
                    {zeile, QStringLiteral("Level %1 ist schon voll: %2 ersetzt %3 aus Zeile %4.")
                                .arg(level)
                                .arg(zeilenwort(wort), zitat(ergebnis.woerter.wort(level, k)))
                                .arg(frueher)});
        }
        ergebnis.woerter.ablegen(level, k, wort, zeile);
        k = std::min(k + 1, int(e.worte_je_level));
    }
    return ergebnis;
}

Leseergebnis woerterDateiLesen(const QString& pfad, Lesemodus modus)
{
    QString warumNicht;
    const std::optional<QStringList> zeilen = pultino::readTextLines(pfad, &warumNicht);
    if (!zeilen) {
        Leseergebnis ergebnis;
        ergebnis.fehler.push_back({0, warumNicht});
        return ergebnis;
    }
    return woerter_lesen(*zeilen, modus);
}

QString ladefehlerMeldung(const QString& pfad, const Befund& fehler)
{
    QString meldung = QStringLiteral("Die Wortliste kann nicht geladen werden.") + QChar(13) + QChar(13) +
                      QStringLiteral("Datei: ") + pfad + QChar(13);
    if (fehler.zeile > 0)
        meldung += QStringLiteral("Zeile %1: ").arg(fehler.zeile);
    return meldung + fehler.text;
}

} // namespace ziehen
