#include "woerter.h"

#include <pultino/core/dateiorte.h>
#include <pultino/core/text.h>
#include <pultino/core/textfile.h>

#include <algorithm>
#include <array>
#include <optional>

namespace ziehen {

namespace {

constexpr int kMaxZeilenlaenge = 32767; // a line length is a 16-bit counter

// What the reader knows of each setting, in file order.
struct Einstellungsregel {
    Einstellung einstellung;
    std::int16_t Einstellungen::*eintrag;
    const char16_t* name;   // what the setting means, for messages
    const char16_t* objekt; // the same after "erwartet ist eine Zahl:"
    int mindestens;         // the smallest value that loads
};

constexpr std::array<Einstellungsregel, kEinstellungsanzahl> kEinstellungsregeln = {{
    // The table needs at least one entry and one level.
    {Einstellung::WorteJeLevel, &Einstellungen::worteJeLevel, u"Wörter je Level", u"die Anzahl der Wörter je Level", 1},
    {Einstellung::Fangweite, &Einstellungen::fangweite, u"Die Fangweite", u"die Fangweite", -32768},
    {Einstellung::RundenJeLevel, &Einstellungen::rundenJeLevel, u"Runden je Level", u"die Anzahl der Runden je Level",
     -32768},
    {Einstellung::LevelAnzahl, &Einstellungen::levelAnzahl, u"Die Anzahl der Level", u"die Anzahl der Level", 1},
}};
static_assert([] {
    for (std::size_t i = 0; i < kEinstellungsregeln.size(); ++i)
        if (zeileDer(kEinstellungsregeln[i].einstellung) != int(i + 1))
            return false;
    return true;
}());

// A line as the subject of a sentence ("Das Wort „Fenster“", "Eine leere Zeile") or as its object.
QString zeilenwort(const QString& zeile)
{
    return zeile.isEmpty() ? QStringLiteral("Eine leere Zeile") : QStringLiteral("Das Wort ") + zitat(zeile);
}
QString zeilenwortObjekt(const QString& zeile)
{
    return zeile.isEmpty() ? QStringLiteral("die leere Zeile") : QStringLiteral("das Wort ") + zitat(zeile);
}

// Whether a settings line holds a number as the reader takes it (pultino::leadingNumber): after spaces
// and tabs, a sign, then a digit or a point and a digit. A blank line or a word holds none.
bool istZahl(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i < text.size() && text[i] == u'.')
        ++i;
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

// A line that is a whole number and nothing else.
bool nurZiffern(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// What stands on a settings line that holds no number, and what is expected there.
QString keineZahl(const QString& text, const char16_t* objekt)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Die Zeile ist leer, erwartet ist eine Zahl: %1. Steht hier eine leere Zeile zu viel? "
                              "Die ersten vier Zeilen müssen die Einstellungen sein.")
            .arg(QString::fromUtf16(objekt));
    return QStringLiteral("Hier steht %1, erwartet ist eine Zahl: %2. Fehlt eine Einstellungszeile? Die ersten vier "
                          "Zeilen müssen die Einstellungen sein, erst danach kommen die Wörter.")
        .arg(zitat(text), QString::fromUtf16(objekt));
}

// Spaces or tabs at either end of a word: invisible in an editor, but each is a tile and counts.
QString randLeerzeichen(const QString& wort)
{
    if (wort.isEmpty())
        return QString();
    const auto name = [](QChar c) {
        return c == u'\t' ? QStringLiteral("einem Tabulatorzeichen") : QStringLiteral("einem Leerzeichen");
    };
    const bool vorn = wort.front() == u' ' || wort.front() == u'\t';
    const bool hinten = wort.back() == u' ' || wort.back() == u'\t';
    if (!vorn && !hinten)
        return QString();
    const QString wo =
        vorn && hinten ? QStringLiteral("beginnt mit %1 und endet mit %2").arg(name(wort.front()), name(wort.back()))
        : vorn         ? QStringLiteral("beginnt mit %1").arg(name(wort.front()))
                       : QStringLiteral("endet mit %1").arg(name(wort.back()));
    return QStringLiteral("Das Wort %1 %2. Man sieht es nicht, aber es zählt als Zeichen mit: Das Wort hat so %3 "
                          "Zeichen und kommt in ein anderes Level als gedacht. Löschen Sie es.")
        .arg(zitat(wort), wo)
        .arg(zeichenzahl(wort));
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

namespace {

// Lines 1 to 4: a line the file does not have leaves the default. Every line is read (where a number
// beyond 16 bits fails) before any minimum is checked (where one below 1 fails), as the table is sized
// only after all four are known. Gives the index of the first word line; none when reading stops.
std::optional<qsizetype> einstellungenLesen(const QStringList& zeilen, Leseergebnis& ergebnis, bool abbrechen)
{
    Einstellungen& werte = ergebnis.einstellungen;
    const auto verwerfen = [&](const Einstellungsregel& regel, const QString& grund) {
        ergebnis.fehler.push_back({zeileDer(regel.einstellung), grund});
        // The default stands in only so that the words can still be read.
        ergebnis.verworfen.insert(regel.einstellung);
        werte.*regel.eintrag = Einstellungen{}.*regel.eintrag;
    };
    const qsizetype vorhanden = std::min<qsizetype>(zeilen.size(), kEinstellungsanzahl);
    // A line without a number mostly means the lines have moved (a settings line deleted, a blank line
    // added on top): the checker names that alone and judges no setting, rather than what each moved
    // line would mean in its wrong place.
    if (!abbrechen) {
        bool verschoben = false;
        for (qsizetype i = 0; i < vorhanden; ++i) {
            const Einstellungsregel& regel = kEinstellungsregeln[std::size_t(i)];
            if (!istZahl(zeilen[i])) {
                // Read as 0, which only the settings with a minimum of 1 refuse.
                (regel.mindestens > 0 ? ergebnis.fehler : ergebnis.befunde)
                    .push_back({zeileDer(regel.einstellung), keineZahl(zeilen[i], regel.objekt)});
                verschoben = true;
            }
        }
        if (verschoben) {
            ergebnis.einstellungenVerschoben = true;
            for (const Einstellungsregel& regel : kEinstellungsregeln)
                ergebnis.verworfen.insert(regel.einstellung);
            werte = Einstellungen{};
            return vorhanden;
        }
    }
    for (qsizetype i = 0; i < vorhanden; ++i) {
        const Einstellungsregel& regel = kEinstellungsregeln[std::size_t(i)];
        const QString& text = zeilen[i];
        const double wert = pultino::roundHalfEven(pultino::leadingNumber(text));
        if (pultino::fitsInt16(wert)) {
            werte.*regel.eintrag = std::int16_t(wert);
            continue;
        }
        verwerfen(regel, QStringLiteral("Überlauf: %1 ist %2, erlaubt ist %3 bis 32767.")
                             .arg(QString::fromUtf16(regel.name), zitat(text.trimmed()))
                             .arg(regel.mindestens));
        if (abbrechen)
            return std::nullopt;
    }
    for (const Einstellungsregel& regel : kEinstellungsregeln) {
        const int wert = werte.*regel.eintrag;
        if (!ergebnis.gilt(regel.einstellung) || wert >= regel.mindestens)
            continue;
        // A 0 read from a line without a number: what stands there is the better reason.
        const qsizetype i = zeileDer(regel.einstellung) - 1;
        if (i < vorhanden && !istZahl(zeilen[i]))
            verwerfen(regel, keineZahl(zeilen[i], regel.objekt));
        else
            verwerfen(regel, QStringLiteral("%1 ist %2, muss aber mindestens %3 sein.")
                                 .arg(QString::fromUtf16(regel.name))
                                 .arg(wert)
                                 .arg(regel.mindestens));
        if (abbrechen)
            return std::nullopt;
    }
    return vorhanden;
}

// Where the word list files its words: level (longest line so far) - 6, at that level's next entry.
struct Ablage {
    int laengsteZeile = 0;
    int eintrag = 0;

    int level() const { return laengsteZeile - 6; }
    // The place for a line of this length: a longer line starts the next level at entry 1.
    Ablage fuer(int laenge) const { return laenge > laengsteZeile ? Ablage{laenge, 1} : *this; }
    // After a word is filed: the next entry; once a level is full, its last entry is overwritten.
    Ablage danach(int worteJeLevel) const { return {laengsteZeile, std::min(eintrag + 1, worteJeLevel)}; }
};

// Why a word cannot be filed at its level; an empty text when it can. levelAnzahlGilt is false when
// the number of levels was refused: then only the tiles bound a word.
QString ablagefehler(const QString& wort, int laenge, int level, int levelAnzahl, bool levelAnzahlGilt)
{
    if (level < 1) {
        // Every shorter line before it was refused as well, so the word itself is the longest so far.
        if (wort.isEmpty())
            return QStringLiteral("Eine leere Zeile steht vor dem ersten Wort. Die Wortliste muss mit Wörtern aus "
                                  "7 Zeichen beginnen.");
        return QStringLiteral("%1 hat nur %2 Zeichen. Die Wortliste muss mit Wörtern aus 7 Zeichen beginnen; "
                              "kürzere Wörter sind erst nach einem längeren erlaubt.")
            .arg(zeilenwort(wort))
            .arg(laenge);
    }
    if (level > levelAnzahl && levelAnzahlGilt)
        return QStringLiteral("%1 (%2 Zeichen) käme in Level %3, es gibt aber nur %4 Level "
                              "(Wörter mit höchstens %5 Zeichen).")
            .arg(zeilenwort(wort))
            .arg(laenge)
            .arg(level)
            .arg(levelAnzahl)
            .arg(levelAnzahl + 6);
    if (laenge > kMaxWortlaenge || level > levelAnzahl)
        return QStringLiteral("%1 hat %2 Zeichen; ein Wort darf höchstens %3 Zeichen haben.")
            .arg(zeilenwort(wort))
            .arg(laenge)
            .arg(kMaxWortlaenge);
    return QString();
}

// The checker's note that a word overwrites the last entry of a full level. Which word a full level
// keeps depends on the number of words per level, so nothing is noted while that was refused.
void ersetzungNotieren(Leseergebnis& ergebnis, const Ablage& platz, const QString& wort, int zeile)
{
    const int frueher = ergebnis.woerter.zeile(platz.level(), platz.eintrag);
    if (frueher == 0 || !ergebnis.gilt(Einstellung::WorteJeLevel))
        return;
    if (++ergebnis.ersetztAnzahl <= Leseergebnis::kMaxErsetzt)
        ergebnis.ersetzt.push_back(
            {zeile, QStringLiteral("Level %1 ist schon voll (%2 Wörter): %3 ersetzt %4 aus Zeile %5.")
                        .arg(platz.level())
                        .arg(ergebnis.einstellungen.worteJeLevel)
                        .arg(zeilenwort(wort), zeilenwortObjekt(ergebnis.woerter.wort(platz.level(), platz.eintrag)))
                        .arg(frueher)});
    ergebnis.ersetztBisZeile = zeile;
}

// " #" or "# " before line bis: an end mark that is none because of its space.
QString endmarkeMitLeerzeichen(const QStringList& zeilen, qsizetype erste, qsizetype bis)
{
    for (qsizetype i = erste; i < bis; ++i)
        if (zeilen[i] != QStringLiteral("#") && zeilen[i].trimmed() == QStringLiteral("#"))
            return QStringLiteral(" In Zeile %1 steht %2: Mit dem Leerzeichen dabei beendet es die Liste nicht; "
                                  "löschen Sie das Leerzeichen.")
                .arg(i + 1)
                .arg(zitat(zeilen[i]));
    return QString();
}

// The checker's note on words after the "#" line: it may stand too early.
void woerterNachDemEnde(const QStringList& zeilen, qsizetype ab, Leseergebnis& ergebnis)
{
    for (qsizetype i = ab; i < zeilen.size(); ++i) {
        const QString wort = zeilen[i].trimmed();
        if (wort.isEmpty())
            continue;
        const int laenge = zeichenzahl(wort);
        if (!wort.contains(u' ') && laenge >= 7 && laenge <= kMaxWortlaenge)
            ergebnis.hinweise.push_back(
                {int(i + 1), QStringLiteral("Nach der Zeile mit # steht noch %1; Ziehen liest es nicht, denn das # "
                                            "beendet die Wortliste. Gehört es dazu, setzen Sie das # dahinter.")
                                 .arg(zeilenwortObjekt(wort))});
        return; // only the first line after the list tells whether the "#" stands too early
    }
}

// Line erste onward: the words, up to a line that holds "#" alone.
void wortlisteLesen(const QStringList& zeilen, qsizetype erste, Leseergebnis& ergebnis, bool abbrechen)
{
    const bool levelAnzahlGilt = ergebnis.gilt(Einstellung::LevelAnzahl);
    const int levelAnzahl = ergebnis.woerter.levelAnzahl();
    Ablage ablage;
    for (qsizetype i = erste; i < zeilen.size(); ++i) {
        const int zeile = int(i + 1);
        const QString wort = zeilen[i].normalized(QString::NormalizationForm_C);
        const int laenge = zeichenzahl(wort);
        QString grund;
        if (laenge > kMaxZeilenlaenge)
            grund =
                QStringLiteral("Die Zeile ist zu lang (%1 Zeichen, höchstens %2).").arg(laenge).arg(kMaxZeilenlaenge);
        const Ablage platz = grund.isEmpty() ? ablage.fuer(laenge) : ablage;
        if (grund.isEmpty() && wort == QStringLiteral("#")) {
            if (!abbrechen)
                woerterNachDemEnde(zeilen, i + 1, ergebnis);
            return;
        }
        if (grund.isEmpty())
            grund = ablagefehler(wort, laenge, platz.level(), levelAnzahl, levelAnzahlGilt);
        // A short number failing as the first word: the settings have moved down by a line.
        if (!grund.isEmpty() && i == erste && nurZiffern(wort))
            grund = QStringLiteral("Hier steht die Zahl %1, erwartet ist das erste Wort. Steht über den Einstellungen "
                                   "eine Zeile zu viel, etwa eine leere?")
                        .arg(zitat(wort));
        // A sentence where a word fails: the explanation after the list, whose "#" line is missing or
        // has a space beside it. Named once; what follows would only repeat it line by line.
        if (!grund.isEmpty() && wort.trimmed().contains(u' ') && laenge > kMaxWortlaenge) {
            ergebnis.fehler.push_back(
                {zeile, QStringLiteral("Hier steht ein Satz statt eines Wortes (%1). Fehlt davor die Zeile, in der "
                                       "nur das Zeichen # steht? Sie beendet die Wortliste; was danach kommt, liest "
                                       "Ziehen nicht.%2")
                            .arg(zitat(wort), endmarkeMitLeerzeichen(zeilen, erste, i))});
            return;
        }
        // (An end mark with a space is named where the list then fails, see endmarkeMitLeerzeichen.)
        if (!abbrechen && grund.isEmpty() && wort.trimmed() != QStringLiteral("#")) {
            if (const QString rand = randLeerzeichen(wort); !rand.isEmpty()) {
                ergebnis.befunde.push_back({zeile, rand});
                ++ergebnis.abweichungen;
            }
        }
        if (!grund.isEmpty()) {
            ergebnis.fehler.push_back({zeile, grund});
            if (abbrechen)
                return;
            continue; // on as if the line were not there
        }
        if (!abbrechen)
            ersetzungNotieren(ergebnis, platz, wort, zeile);
        ergebnis.woerter.ablegen(platz.level(), platz.eintrag, wort, zeile);
        ablage = platz.danach(ergebnis.einstellungen.worteJeLevel);
    }
}

} // namespace

Leseergebnis woerterLesen(const QStringList& zeilen, Lesemodus modus)
{
    Leseergebnis ergebnis;
    const bool abbrechen = modus == Lesemodus::Abbrechen;
    const std::optional<qsizetype> ersteWortzeile = einstellungenLesen(zeilen, ergebnis, abbrechen);
    if (!ersteWortzeile)
        return ergebnis;
    // Without a valid number of levels only the tile limit bounds a word.
    const Einstellungen& e = ergebnis.einstellungen;
    ergebnis.woerter =
        WortTabelle(ergebnis.gilt(Einstellung::LevelAnzahl) ? int(e.levelAnzahl) : kHoechstesLevel, e.worteJeLevel);
    wortlisteLesen(zeilen, *ersteWortzeile, ergebnis, abbrechen);
    // Having judged no setting, the checker still has to know whether Ziehen refuses the file as it
    // reads it, lines moved or not.
    if (!abbrechen && ergebnis.einstellungenVerschoben && ergebnis.fehler.empty()) {
        const Leseergebnis streng = woerterLesen(zeilen, Lesemodus::Abbrechen);
        if (!streng.geladen())
            ergebnis.fehler.push_back(streng.fehler.front());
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

std::vector<WoerterOrt> woerterOrte(const QString& programmOrdner, const QStringList& beispielOrdner)
{
    return pultino::dateiOrte(QStringLiteral("Woerter.dat"), programmOrdner, beispielOrdner);
}

QString woerterDatei(const std::vector<WoerterOrt>& orte)
{
    return pultino::ersteVorhandene(orte);
}

QString beschreibung(WoerterOrt::Art art)
{
    switch (art) {
    case WoerterOrt::Art::Benutzer:
        return QStringLiteral("Ihre eigene Liste");
    case WoerterOrt::Art::BeiDenProgrammen:
        return QStringLiteral("neben den Programmen");
    case WoerterOrt::Art::System:
        return QStringLiteral("für alle Benutzer des Rechners");
    case WoerterOrt::Art::Beispiel:
        return QStringLiteral("die mitgelieferte Beispielliste");
    }
    return QString();
}

QString ladefehlerMeldung(const QString& pfad, const Befund& fehler)
{
    QString meldung = QStringLiteral("Die Wortliste kann nicht geladen werden.\n\nDatei: ") + pfad + u'\n';
    if (fehler.zeile > 0)
        meldung += QStringLiteral("Zeile %1: ").arg(fehler.zeile);
    return meldung + fehler.text;
}

QString nichtGefundenMeldung(const std::vector<WoerterOrt>& orte)
{
    QString meldung = QStringLiteral("Die Wortliste Woerter.dat wurde nicht gefunden. Gesucht an diesen Stellen, in "
                                     "dieser Reihenfolge:");
    for (const WoerterOrt& ort : orte)
        meldung += u'\n' + ort.pfad + QStringLiteral("  (") + beschreibung(ort.art) + u')';
    return meldung;
}

} // namespace ziehen
