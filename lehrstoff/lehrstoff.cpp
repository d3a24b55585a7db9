#include <lehrstoff/lehrstoff.h>

#include <guided_input/tastatur.h>
#include <pultino/core/text.h>
#include <pultino/core/textfile.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace lehrstoff {

namespace {

bool istLeer(const QString& zeile)
{
    for (const QChar c : zeile)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

constexpr QChar kNoBreakSpace(u'\u00A0');

// A line for a message: quoted, shortened when long, a tab shown as ␉.
QString zitat(const QString& text)
{
    constexpr int kHoechstens = 40;
    QString teil = text.left(kHoechstens);
    teil.replace(u'\t', u'␉');
    return u'„' + teil + (text.size() > kHoechstens ? QStringLiteral("…“") : QStringLiteral("“"));
}

// Widths of the display font's characters in thousandths of its size: those of Arial, which the
// display asks for, and of Liberation Sans, which stands in for it with the same widths.
int breite(QChar c)
{
    // ' ' to '~'
    static constexpr std::array<short, 95> kAscii = {
        278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
        556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
        611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
        667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
        222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
    const char16_t u = c.unicode();
    if (u >= 0x20 && u <= 0x7E)
        return kAscii[std::size_t(u - 0x20)];
    switch (u) {
    case u'ß':
        return 611;
    case u'°':
        return 400;
    case u'²':
    case u'³':
    case u'„':
    case u'“':
        return 333;
    case u'—':
        return 1000;
    default:
        break;
    }
    // A letter with a mark is as wide as the letter without it.
    const QString zerlegt = QString(c).normalized(QString::NormalizationForm_D);
    if (zerlegt.size() > 1 && zerlegt.at(0).unicode() < 0x7F)
        return breite(zerlegt.at(0));
    return 556;
}

// The room of Texlauf's display in pixels: the text box is 7600 twips wide; the display sets a longer
// text one pixel smaller than its normal 16 (as it does the longer texts of the sample), and at 15
// pixels it holds five lines. The estimate counts the widths unrounded, so it errs on the long side.
constexpr int kAnzeigeBreite = 506;
constexpr int kSchriftPixel = 15;

// A line without its leading and trailing spaces and tabs, which a learner cannot see. For a line the
// learner types, they are noted: the file then shows something else than what is typed.
QString getrimmt(const QString& zeile, Aufgabendatei& datei, int nr, bool getippt = true)
{
    qsizetype anfang = 0;
    qsizetype ende = zeile.size();
    while (anfang < ende && (zeile.at(anfang) == u' ' || zeile.at(anfang) == u'\t'))
        ++anfang;
    while (ende > anfang && (zeile.at(ende - 1) == u' ' || zeile.at(ende - 1) == u'\t'))
        --ende;
    const auto was = [](QChar c) {
        return c == u'\t' ? QStringLiteral("ein Tabulatorzeichen") : QStringLiteral("ein Leerzeichen");
    };
    if (anfang > 0 && getippt)
        datei.hinweise.push_back({nr, QStringLiteral("Am Anfang der Zeile steht %1; die Übung lässt es weg. Löschen "
                                                     "Sie es, damit die Datei zeigt, was getippt wird.")
                                          .arg(was(zeile.at(0)))});
    if (ende < zeile.size() && getippt)
        datei.hinweise.push_back({nr, QStringLiteral("Am Ende der Zeile steht %1; die Übung lässt es weg. Löschen "
                                                     "Sie es, damit die Datei zeigt, was getippt wird.")
                                          .arg(was(zeile.at(zeile.size() - 1)))});
    return zeile.mid(anfang, ende - anfang);
}

// Every sign of a line the learner types must have a key on a German keyboard (the keyboard window's
// key table); each sign is named once per line.
void tippbarPruefen(const QString& zeile, int nr, Aufgabendatei& datei)
{
    QStringList genannt;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const bool paar = zeile.at(i).isHighSurrogate() && i + 1 < zeile.size() && zeile.at(i + 1).isLowSurrogate();
        const QString zeichen = zeile.mid(i, paar ? 2 : 1);
        if (paar)
            ++i;
        if (genannt.contains(zeichen) || (!paar && guided_input::tastenFuer(zeichen.at(0))))
            continue;
        genannt << zeichen;
        const QString gezeigt = zeichen == u"\t"           ? QStringLiteral("Ein Tabulatorzeichen")
                                : zeichen == kNoBreakSpace ? QStringLiteral("Ein geschütztes Leerzeichen")
                                                           : QStringLiteral("„%1“").arg(zeichen);
        datei.probleme.push_back({nr, QStringLiteral("%1 lässt sich auf einer deutschen Tastatur nicht tippen. "
                                                     "Ersetzen Sie es durch Zeichen, die auf den Tasten stehen, "
                                                     "oder lassen Sie es weg.")
                                          .arg(gezeigt)});
    }
    if (zeile.contains(QStringLiteral("  ")))
        datei.hinweise.push_back({nr, QStringLiteral("Hier stehen zwei Leerzeichen hintereinander; beide müssen "
                                                     "getippt werden, sind aber kaum zu sehen.")});
}

// The lines of a block from the given one on, each left as typed, joined by one space.
QString verbunden(const Block& block, qsizetype ab, Aufgabendatei& datei, bool getippt)
{
    QStringList teile;
    for (qsizetype i = ab; i < block.size(); ++i) {
        const QString teil = getrimmt(block.at(i).text, datei, block.at(i).nr, getippt);
        if (getippt)
            tippbarPruefen(teil, block.at(i).nr, datei);
        teile << teil;
    }
    return teile.join(u' ');
}

void texlaufBlock(const Block& block, Aufgabendatei& datei)
{
    const QString text = verbunden(block, 0, datei, true);
    const int zeilen = texlaufAnzeigeZeilen(text);
    if (zeilen > kTexlaufAnzeigeZeilen)
        datei.probleme.push_back(
            {block.front().nr, QStringLiteral("Der Text, der hier beginnt, ist zu lang für die Anzeige von Texlauf: "
                                              "Er braucht dort etwa %1 Zeilen, Platz ist für %2 (%3 Zeichen hat er). "
                                              "Kürzen Sie ihn, oder teilen Sie ihn mit einer Leerzeile in zwei Texte.")
                                   .arg(zeilen)
                                   .arg(kTexlaufAnzeigeZeilen)
                                   .arg(text.size())});
    datei.aufgaben.append({.vorlage = text, .ziel = text, .hinweis = {}});
}

void zeichoraBlock(const Block& block, Aufgabendatei& datei)
{
    const Zeile& erste = block.front();
    const QString ziel = getrimmt(erste.text, datei, erste.nr);
    tippbarPruefen(ziel, erste.nr, datei);
    if (block.size() < 2)
        datei.hinweise.push_back({erste.nr, QStringLiteral("Zur Aufgabe %1 fehlt der Hinweis. Schreiben Sie ihn in "
                                                           "die Zeile direkt darunter, ohne Leerzeile dazwischen.")
                                                .arg(zitat(ziel))});
    datei.aufgaben.append({.vorlage = ziel, .ziel = ziel, .hinweis = verbunden(block, 1, datei, false)});
}

void normeloBlock(const Block& block, Aufgabendatei& datei)
{
    const Zeile& erste = block.front();
    const QString vorlage = getrimmt(erste.text, datei, erste.nr, false);
    if (block.size() < 2) {
        datei.probleme.push_back({erste.nr, QStringLiteral("Zur Aufgabe %1 fehlt die Lösung. Jede Aufgabe hat drei "
                                                           "Zeilen ohne Leerzeile dazwischen: die Aufgabe, die Lösung "
                                                           "und die Regel.")
                                                .arg(zitat(vorlage))});
        return;
    }
    const Zeile& loesungsZeile = block.at(1);
    const QString loesung = getrimmt(loesungsZeile.text, datei, loesungsZeile.nr);
    tippbarPruefen(loesung, loesungsZeile.nr, datei);
    if (block.size() < 3)
        datei.hinweise.push_back({erste.nr, QStringLiteral("Zur Aufgabe %1 fehlt die Regel. Schreiben Sie sie in die "
                                                           "Zeile direkt unter die Lösung, ohne Leerzeile dazwischen.")
                                                .arg(zitat(vorlage))});
    datei.aufgaben.append({.vorlage = vorlage, .ziel = loesung, .hinweis = verbunden(block, 2, datei, false)});
}

void nachZeile(std::vector<Befund>& befunde)
{
    std::stable_sort(befunde.begin(), befunde.end(),
                     [](const Befund& a, const Befund& b) { return a.zeile < b.zeile; });
}

Aufgabendatei nichtGelesen(int zeile, const QString& grund)
{
    Aufgabendatei datei;
    datei.probleme.push_back({zeile, grund});
    return datei;
}

} // namespace

QList<Block> bloecke(const QStringList& zeilen)
{
    QList<Block> ergebnis;
    Block block;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        if (istLeer(zeile)) {
            if (!block.isEmpty())
                ergebnis.append(std::exchange(block, {}));
            continue;
        }
        if (zeile.startsWith(u'#') && !zeile.startsWith(QStringLiteral("##")))
            continue;
        block.append({int(i + 1), zeile.startsWith(u'#') ? zeile.mid(1) : zeile});
    }
    if (!block.isEmpty())
        ergebnis.append(block);
    return ergebnis;
}

QString dateiname(Uebung uebung)
{
    switch (uebung) {
    case Uebung::Texlauf:
        return QStringLiteral("Texlauf.txt");
    case Uebung::Zeichora:
        return QStringLiteral("Zeichora.txt");
    case Uebung::Normelo:
        return QStringLiteral("Normelo.txt");
    }
    return QString();
}

QString inhaltName(Uebung uebung)
{
    return uebung == Uebung::Texlauf ? QStringLiteral("Texte") : QStringLiteral("Aufgaben");
}

Aufgabendatei lesen(Uebung uebung, const QStringList& zeilen)
{
    Aufgabendatei datei;
    for (const Block& block : bloecke(zeilen)) {
        switch (uebung) {
        case Uebung::Texlauf:
            texlaufBlock(block, datei);
            break;
        case Uebung::Zeichora:
            zeichoraBlock(block, datei);
            break;
        case Uebung::Normelo:
            normeloBlock(block, datei);
            break;
        }
    }
    nachZeile(datei.probleme);
    nachZeile(datei.hinweise);
    if (datei.aufgaben.isEmpty() && datei.probleme.empty())
        datei.probleme.push_back(
            {0, QStringLiteral("Die Datei enthält keine %1, nur leere Zeilen oder Kommentare (Zeilen mit # am Anfang).")
                    .arg(inhaltName(uebung))});
    return datei;
}

Aufgabendatei bytesLesen(Uebung uebung, const QByteArray& bytes)
{
    const pultino::DecodedText text = pultino::decodeTextChecked(bytes);
    if (text.problem)
        return nichtGelesen(text.problem->line, text.problem->reason);
    return lesen(uebung, pultino::splitLines(text.text));
}

Aufgabendatei dateiLesen(Uebung uebung, const QString& pfad)
{
    QString warumNicht;
    const std::optional<pultino::TextLines> text = pultino::readTextLines(pfad, &warumNicht);
    if (!text)
        return nichtGelesen(0, warumNicht);
    if (text->problem)
        return nichtGelesen(text->problem->line, text->problem->reason);
    return lesen(uebung, text->lines);
}

int texlaufAnzeigeZeilen(const QString& text)
{
    const int raum = kAnzeigeBreite * 1000 / kSchriftPixel; // in thousandths of the font size
    const int leer = breite(u' ');
    int zeilen = 0;
    int belegt = 0; // of the current line
    // The display breaks lines only where the suite lets it: not inside a key name in brackets, between
    // a number and its unit, or in a run of abbreviations ("USA UNO WHO").
    for (const QString& wort : pultino::keepTogether(text).split(u' ')) {
        int w = 0;
        for (const QChar c : wort)
            w += breite(c == kNoBreakSpace ? QChar(u' ') : c);
        if (zeilen > 0 && belegt + leer + w <= raum) {
            belegt += leer + w;
            continue;
        }
        // A word wider than a line cannot be broken: the display cannot show it whole at any size
        // worth reading.
        if (w > raum)
            return std::max(zeilen + 1 + w / raum, kTexlaufAnzeigeZeilen + 1);
        ++zeilen;
        belegt = w;
    }
    return zeilen;
}

Geladen laden(Uebung uebung, const std::vector<pultino::DateiOrt>& orte)
{
    Geladen geladen;
    for (const pultino::DateiOrt& ort : orte) {
        if (!QFileInfo(ort.pfad).isFile())
            continue;
        Aufgabendatei datei = dateiLesen(uebung, ort.pfad);
        if (!datei.brauchbar()) {
            geladen.ersatz = true;
            continue;
        }
        geladen.aufgaben = std::move(datei.aufgaben);
        geladen.pfad = ort.pfad;
        return geladen;
    }
    return geladen;
}

Geladen laden(Uebung uebung, const QString& programmOrdner)
{
    return laden(uebung, pultino::dateiOrte(dateiname(uebung), programmOrdner));
}

QString ersatzSatz(Uebung uebung)
{
    return QStringLiteral("Die eigenen %1 für diese Übung enthalten einen Fehler, deshalb üben Sie heute mit den "
                          "vorbereiteten %2.")
        .arg(inhaltName(uebung), uebung == Uebung::Texlauf ? QStringLiteral("Texten") : QStringLiteral("Aufgaben"));
}

QString nichtsGefundenSatz(Uebung uebung)
{
    return QStringLiteral("Für diese Übung wurden keine %1 gefunden, deshalb endet sie jetzt.").arg(inhaltName(uebung));
}

} // namespace lehrstoff
