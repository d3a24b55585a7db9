#include "woerter.h"

#include <pultino/core/text.h>
#include <pultino/core/textfile.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

namespace ziehen {

namespace {

constexpr int kMaxZeilenlaenge = 32767; // a line length is a 16-bit counter

struct Einstellung {
    std::int16_t Einstellungen::*feld;
    const char16_t* name; // what the setting means, for messages
    int mindestens;       // the smallest value that loads
};

constexpr std::array<Einstellung, 4> kEinstellungen = {{
    {&Einstellungen::worteJeLevel, u"Wörter je Level", 1}, // the table needs an entry per level
    {&Einstellungen::fangweite, u"Die Fangweite", -32768},
    {&Einstellungen::rundenJeLevel, u"Runden je Level", -32768},
    {&Einstellungen::levelAnzahl, u"Die Anzahl der Level", 1},
}};

// A line as the subject of a sentence ("Das Wort „Fenster“", "Eine leere Zeile") or as its object.
QString zeilenwort(const QString& zeile)
{
    return zeile.isEmpty() ? QStringLiteral("Eine leere Zeile") : QStringLiteral("Das Wort ") + zitat(zeile);
}
QString zeilenwortObjekt(const QString& zeile)
{
    return zeile.isEmpty() ? QStringLiteral("die leere Zeile") : QStringLiteral("das Wort ") + zitat(zeile);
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
    QString teil = text.left(ende);
    for (QChar& c : teil) {
        if (c.unicode() < 0x20)
            c = QChar(char16_t(0x2400 + c.unicode())); // the control pictures: ␀, ␉ …
        else if (c.unicode() == 0x7F)
            c = QChar(u'␡');
    }
    return u'„' + teil + (ende >= text.size() ? QStringLiteral("“") : QStringLiteral("…“"));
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

Leseergebnis woerterLesen(const QStringList& zeilen, Lesemodus modus)
{
    Leseergebnis ergebnis;
    const bool abbrechen = modus == Lesemodus::Abbrechen;
    const auto fehler = [&](int zeile, const QString& text) { ergebnis.fehler.push_back({zeile, text}); };

    // Lines 1 to 4: the settings; a line the file does not have leaves the default. Every line is read
    // (where a number beyond 16 bits fails) before the table is sized (where one below 1 fails).
    Einstellungen& e = ergebnis.einstellungen;
    std::array<int, 4> zeilenDerEinstellungen{};
    qsizetype naechste = 0;
    const auto verwerfen = [&](std::size_t nummer, const QString& grund) {
        fehler(zeilenDerEinstellungen[nummer], grund);
        // The default stands in only so that the words can still be read.
        ergebnis.einstellungGilt[nummer] = false;
    };
    for (std::size_t nummer = 0; nummer < kEinstellungen.size() && naechste < zeilen.size(); ++nummer) {
        const Einstellung& einstellung = kEinstellungen[nummer];
        const QString& text = zeilen[naechste++];
        zeilenDerEinstellungen[nummer] = int(naechste);
        const double wert = pultino::roundHalfEven(pultino::leadingNumber(text));
        if (pultino::fitsInt16(wert)) {
            e.*einstellung.feld = std::int16_t(wert);
            continue;
        }
        verwerfen(nummer, QStringLiteral("Überlauf: %1 ist %2, erlaubt ist %3 bis 32767.")
                              .arg(QString::fromUtf16(einstellung.name), zitat(text.trimmed()))
                              .arg(einstellung.mindestens));
        if (abbrechen)
            return ergebnis;
    }
    for (std::size_t nummer = 0; nummer < kEinstellungen.size(); ++nummer) {
        const Einstellung& einstellung = kEinstellungen[nummer];
        if (!ergebnis.einstellungGilt[nummer] || e.*einstellung.feld >= einstellung.mindestens)
            continue;
        verwerfen(nummer, QStringLiteral("%1 ist %2, muss aber mindestens %3 sein.")
                              .arg(QString::fromUtf16(einstellung.name))
                              .arg(e.*einstellung.feld)
                              .arg(einstellung.mindestens));
        e.*einstellung.feld = Einstellungen{}.*einstellung.feld;
        if (abbrechen)
            return ergebnis;
    }
    // Without a valid number of levels only the tile limit bounds a word.
    const int levelAnzahl = ergebnis.einstellungGilt[3] ? int(e.levelAnzahl) : kHoechstesLevel;
    ergebnis.woerter = WortTabelle(levelAnzahl, e.worteJeLevel);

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
        if (wort == QStringLiteral("#"))
            break;
        const int level = m - 6;
        QString grund;
        if (level < 1) {
            grund = QStringLiteral("%1 (%2 Zeichen) käme in Level %3. Die Wortliste muss mit Wörtern aus 7 "
                                   "Zeichen beginnen; bis hierher war keine Zeile länger als %4 Zeichen.")
                        .arg(zeilenwort(wort))
                        .arg(laenge)
                        .arg(level)
                        .arg(m);
        } else if (level > levelAnzahl && ergebnis.einstellungGilt[3]) {
            grund = QStringLiteral("%1 (%2 Zeichen) käme in Level %3, es gibt aber nur %4 Level "
                                   "(Wörter mit höchstens %5 Zeichen).")
                        .arg(zeilenwort(wort))
                        .arg(laenge)
                        .arg(level)
                        .arg(levelAnzahl)
                        .arg(levelAnzahl + 6);
        } else if (laenge > kMaxWortlaenge || level > levelAnzahl) {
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
        const int frueher = ergebnis.woerter.zeile(level, k);
        // Which word a full level keeps depends on the number of words per level.
        if (frueher != 0 && !abbrechen && ergebnis.einstellungGilt[0]) {
            if (++ergebnis.ersetztAnzahl <= Leseergebnis::kMaxErsetzt)
                ergebnis.ersetzt.push_back(
                    {zeile, QStringLiteral("Level %1 ist schon voll (%2 Wörter): %3 ersetzt %4 "
                                           "aus Zeile %5.")
                                .arg(level)
                                .arg(e.worteJeLevel)
                                .arg(zeilenwort(wort), zeilenwortObjekt(ergebnis.woerter.wort(level, k)))
                                .arg(frueher)});
            ergebnis.ersetztBisZeile = zeile;
        }
        ergebnis.woerter.ablegen(level, k, wort, zeile);
        k = std::min(k + 1, int(e.worteJeLevel));
    }
    return ergebnis;
}

namespace {

// A file whose content could not be read: the reason is the one finding, as anything read from a wrong
// decoding would only mislead.
Leseergebnis nichtGelesen(Befund grund)
{
    Leseergebnis ergebnis;
    ergebnis.fehler.push_back(std::move(grund));
    ergebnis.inhaltGelesen = false;
    return ergebnis;
}

Leseergebnis zeilenLesen(const pultino::TextLines& text, Lesemodus modus)
{
    if (text.problem)
        return nichtGelesen({text.problem->line, text.problem->reason});
    return woerterLesen(text.lines, modus);
}

} // namespace

Leseergebnis woerterBytesLesen(const QByteArray& bytes, Lesemodus modus)
{
    pultino::DecodedText text = pultino::decodeTextChecked(bytes);
    return zeilenLesen({pultino::splitLines(text.text), std::move(text.problem)}, modus);
}

Leseergebnis woerterDateiLesen(const QString& pfad, Lesemodus modus)
{
    QString warumNicht;
    const std::optional<pultino::TextLines> text = pultino::readTextLines(pfad, &warumNicht);
    if (!text)
        return nichtGelesen({0, warumNicht});
    return zeilenLesen(*text, modus);
}

QStringList woerterOrte(const QString& programmOrdner)
{
    const QString name = QStringLiteral("Woerter.dat");
    QStringList orte{QDir(programmOrdner).absoluteFilePath(name)};
    // The user's folder first, then the system's, as the desktop's configuration rules have it.
    for (const QString& ordner : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        orte.append(QDir(ordner).absoluteFilePath(QStringLiteral("pultino/") + name));
    for (QString& ort : orte)
        ort = QDir::toNativeSeparators(QDir::cleanPath(ort));
    orte.removeDuplicates();
    return orte;
}

QString woerterDatei(const QString& programmOrdner)
{
    for (const QString& ort : woerterOrte(programmOrdner))
        if (QFileInfo(ort).isFile())
            return ort;
    return QString();
}

QString ladefehlerMeldung(const QString& pfad, const Befund& fehler)
{
    QString meldung = QStringLiteral("Die Wortliste kann nicht geladen werden.") + QChar(13) + QChar(13) +
                      QStringLiteral("Datei: ") + pfad + QChar(13);
    if (fehler.zeile > 0)
        meldung += QStringLiteral("Zeile %1: ").arg(fehler.zeile);
    return meldung + fehler.text;
}

QString nichtGefundenMeldung(const QStringList& orte)
{
    return QStringLiteral("Die Wortliste Woerter.dat wurde nicht gefunden. Gesucht an diesen Stellen, in dieser "
                          "Reihenfolge:") +
           QChar(13) + orte.join(QChar(13));
}

} // namespace ziehen
