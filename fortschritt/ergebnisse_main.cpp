// pultino-ergebnisse: the learner's results for the teacher, read from the file the exercises write.
// Without options the summary in words, with --csv every result as CSV. It never changes the file.

#include <fortschritt/auswertung.h>
#include <fortschritt/ergebnisablage.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <cstdio>

namespace {

// Writes the raw UTF-8 bytes through fwrite, so umlauts and quotation marks pass through
// unchanged; it adds no newline of its own.
void ausgeben(FILE* ziel, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), ziel);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pultino-ergebnisse"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PULTINO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zeigt die Ergebnisse der Pultino-Übungen dieses Benutzerkontos, aus der Datei\n") +
        fortschritt::standardDatei() + QStringLiteral("\nDie Datei wird nur gelesen, nie geändert."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption csvOption(
        QStringLiteral("csv"),
        QStringLiteral("Alle Ergebnisse als CSV (UTF-8, Trennzeichen ;) auf die Standardausgabe schreiben."));
    parser.addOption(csvOption);
    parser.process(app);
    // Exit codes: 2 for an unknown argument, 1 when the store reports an error, 0 otherwise.
    if (!parser.positionalArguments().isEmpty()) {
        ausgeben(stderr, QStringLiteral("pultino-ergebnisse: unbekannte Angabe „%1“ (--help zeigt die Möglichkeiten)\n")
                             .arg(parser.positionalArguments().first()));
        return 2;
    }

    // Read-only access creates and changes nothing; per its declaration, a missing file holds no
    // results, so an account without any exercise prints an empty summary instead of failing.
    fortschritt::Ergebnisablage ablage(fortschritt::standardDatei(), fortschritt::Ergebnisablage::Zugriff::Lesen);
    // The table names only the wrong characters.
    const QList<pultino::Ergebnis> ergebnisse = ablage.alle(fortschritt::Ergebnisablage::Zeichen::NurFalsche);
    // alle returns only a list, so a failure is detected by a non-empty fehler().
    if (!ablage.fehler().isEmpty()) {
        ausgeben(stderr, QStringLiteral("pultino-ergebnisse: ") + ablage.fehler() + u'\n');
        return 1;
    }
    if (parser.isSet(csvOption)) {
        ausgeben(stdout, fortschritt::csv(ergebnisse));
        return 0;
    }
    // Only the summary gets a closing newline; the CSV is written exactly as csv() built it.
    ausgeben(stdout, fortschritt::zusammenfassung(ergebnisse, QDateTime::currentDateTime()) + u'\n');
    return 0;
}
