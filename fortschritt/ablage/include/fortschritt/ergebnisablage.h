#pragma once

#include <pultino/core/aussenwelt.h>
#include <pultino/core/ergebnis.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

class QSqlError;
class QSqlQuery;

namespace fortschritt {

// Where the learner's results are kept: $XDG_DATA_HOME/pultino/ergebnisse.sqlite
// (~/.local/share/pultino/ergebnisse.sqlite when the variable is not set).
QString standardDatei();

// The learner's results in one SQLite file, through Qt SQL. The file carries its schema version
// (PRAGMA user_version); opening it for writing brings an older file up to this version, one step at a
// time. It uses the rollback journal, not WAL, so it works in home folders on a network share, and waits
// for another program that is writing at the same moment instead of failing. Every value goes in as a
// bound parameter.
class Ergebnisablage {
public:
    enum class Zugriff {
        Schreiben, // makes the folder and the file, renames a damaged file aside
        Lesen      // changes nothing; a missing file holds no results
    };
    // The schema this program writes. The steps to it are in ergebnisablage.cpp (kSchritte).
    static constexpr int kSchemaVersion = 1;

    Ergebnisablage(QString datei, Zugriff zugriff);
    ~Ergebnisablage();
    Ergebnisablage(const Ergebnisablage&) = delete;
    Ergebnisablage& operator=(const Ergebnisablage&) = delete;

    // Opens the file (done by the first operation that needs it). False when it cannot be used;
    // fehler() says why in words for the learner.
    bool oeffnen();
    bool offen() const { return offen_; }
    const QString& datei() const { return datei_; }
    const QString& fehler() const { return fehler_; }
    // The name a damaged file was given when it was put aside at this opening; empty if none was.
    const QString& beiseiteGelegt() const { return beiseite_; }

    // Keeps results, all or none; a result's time is now and its program this program's when they are empty.
    bool schreiben(const QList<pultino::Ergebnis>& ergebnisse);
    bool schreiben(const pultino::Ergebnis& ergebnis) { return schreiben(QList<pultino::Ergebnis>{ergebnis}); }

    // Which of the typed characters `alle` reads with each result: a file of a busy course holds a
    // row for every expected character of every item.
    enum class Zeichen { Alle, NurFalsche, Keine };
    // Every result, the oldest first.
    QList<pultino::Ergebnis> alle(Zeichen zeichen = Zeichen::Alle);
    // Each pair of expected and typed character with its count over all results.
    QList<pultino::Zeichenzaehlung> zeichenSummen();
    // Deletes every result (the learner has confirmed it).
    bool loeschen();

private:
    bool verbinden();
    bool pruefenUndAnpassen();
    bool schreibenVersuchen(const QList<pultino::Ergebnis>& ergebnisse, QSqlError* fehler);
    bool einfuegen(QSqlQuery& ergebnis, QSqlQuery& zeichen, QSqlQuery& summe, const pultino::Ergebnis& e,
                   QSqlError* fehler);
    void schliessen();
    bool beschaedigtBeiseite();
    void fehlerAus(const QString& was, const QString& sqlFehler);

    QString datei_;
    Zugriff zugriff_;
    QString verbindung_;
    bool offen_ = false;
    bool beschaedigt_ = false; // the last check found no database or a damaged one
    QString fehler_;
    QString beiseite_;
};

// The recorder of a running exercise: takes each result from the rules and keeps it in the store on a
// thread of its own, so that no keystroke or click waits for the disk (or a network share, or a second
// program writing at the same moment); before the program ends it waits until all are written. When
// the store cannot be used the exercise runs on as if nothing were kept.
class Ablagedienst : public QObject {
    Q_OBJECT
public:
    explicit Ablagedienst(QString programm, QString datei = standardDatei(), QObject* parent = nullptr);
    ~Ablagedienst() override;

    // The outside world with `ergebnis` connected to this recorder, and `beenden` keeping what waits first.
    pultino::Aussenwelt anschliessen(pultino::Aussenwelt welt);
    void aufnehmen(const pultino::Ergebnis& ergebnis);
    // Returns once every result taken so far is written (or could not be).
    void ablegen();

private:
    QString programm_;
    QString datei_;
    QThread* faden_ = nullptr; // started with the first result; the store is opened on it
    QObject* arbeiter_ = nullptr;
    Ergebnisablage* ablage_ = nullptr; // used on that thread only
};

} // namespace fortschritt
