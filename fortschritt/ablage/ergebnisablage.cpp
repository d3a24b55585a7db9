#include <fortschritt/ergebnisablage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>
#include <functional>

namespace fortschritt {

namespace {

// SQLite's result codes that mean the file is no database (26) or a damaged one (11).
bool istBeschaedigt(const QSqlError& fehler)
{
    return fehler.nativeErrorCode() == QStringLiteral("26") || fehler.nativeErrorCode() == QStringLiteral("11");
}

bool ausfuehren(QSqlDatabase& db, const QString& sql, QSqlError* fehler = nullptr)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (fehler)
        *fehler = q.lastError();
    return false;
}

// Step n brings a file of schema version n to version n + 1; a new file (version 0) takes them all.
// A later version appends its step here, so files of every older version follow.
const QList<QStringList>& kSchritte()
{
    static const QList<QStringList> schritte = {
        {
            QStringLiteral("CREATE TABLE ergebnis ("
                           " id INTEGER PRIMARY KEY,"
                           " zeitpunkt TEXT NOT NULL," // ISO 8601 in UTC
                           " programm TEXT NOT NULL,"
                           " aufgabe TEXT NOT NULL,"
                           " dauer_s REAL,"
                           " fehler INTEGER NOT NULL,"
                           " anschlaege_pro_minute INTEGER,"
                           " loesung_gezeigt INTEGER,"
                           " stufe INTEGER)"),
            QStringLiteral("CREATE INDEX ergebnis_zeitpunkt ON ergebnis (zeitpunkt)"),
            // Per item and expected character, how often which character was typed (equal: right).
            QStringLiteral("CREATE TABLE zeichen ("
                           " ergebnis INTEGER NOT NULL REFERENCES ergebnis (id) ON DELETE CASCADE,"
                           " erwartet TEXT NOT NULL,"
                           " getippt TEXT NOT NULL,"
                           " anzahl INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX zeichen_ergebnis ON zeichen (ergebnis)"),
            // The same counts summed over all results, kept up to date with every result written: the
            // progress window reads a hundred rows instead of a row for each character of each item.
            QStringLiteral("CREATE TABLE zeichen_summe ("
                           " erwartet TEXT NOT NULL,"
                           " getippt TEXT NOT NULL,"
                           " anzahl INTEGER NOT NULL,"
                           " PRIMARY KEY (erwartet, getippt))"),
        },
    };
    return schritte;
}

QVariant optional(const auto& wert)
{
    return wert ? QVariant(*wert) : QVariant();
}

int naechsteVerbindung()
{
    // Stores are opened on the recorder's thread as well as on the main one.
    static std::atomic<int> zaehler = 0;
    return ++zaehler;
}

} // namespace

QString standardDatei()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/pultino/ergebnisse.sqlite");
}

Ergebnisablage::Ergebnisablage(QString datei, Zugriff zugriff)
    : datei_(std::move(datei))
    , zugriff_(zugriff)
    , verbindung_(QStringLiteral("pultino-ergebnisse-%1").arg(naechsteVerbindung()))
{
}

Ergebnisablage::~Ergebnisablage()
{
    schliessen();
}

void Ergebnisablage::schliessen()
{
    if (!QSqlDatabase::contains(verbindung_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(verbindung_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(verbindung_);
    offen_ = false;
}

void Ergebnisablage::fehlerAus(const QString& was, const QString& sqlFehler)
{
    fehler_ = was;
    if (!sqlFehler.isEmpty())
        fehler_ += QStringLiteral(" (") + sqlFehler + u')';
}

bool Ergebnisablage::oeffnen()
{
    if (offen_)
        return true;
    fehler_.clear();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        fehler_ = QStringLiteral("Ihre Ergebnisse können nicht gespeichert werden: Es fehlt der SQLite-Treiber von Qt "
                                 "(Paket „libqt6sql6-sqlite“).");
        return false;
    }
    const QString ordner = QFileInfo(datei_).absolutePath();
    if (zugriff_ == Zugriff::Lesen) {
        if (!QFileInfo::exists(datei_))
            return false; // nothing kept yet: no error, and nothing made
    } else {
        if (!QDir().mkpath(ordner)) {
            fehler_ = QStringLiteral("Ihre Ergebnisse können nicht gespeichert werden: Der Ordner „%1“ lässt sich "
                                     "nicht anlegen. Die Übungen laufen trotzdem, nur wird nichts aufgehoben.")
                          .arg(QDir::toNativeSeparators(ordner));
            return false;
        }
        // SQLite writes its journal beside the file, so the folder itself must take new files.
        if (!QFileInfo(ordner).isWritable() || (QFileInfo::exists(datei_) && !QFileInfo(datei_).isWritable())) {
            fehler_ = QStringLiteral("Ihre Ergebnisse können nicht gespeichert werden: In den Ordner „%1“ darf "
                                     "dieses Benutzerkonto nicht schreiben. Die Übungen laufen trotzdem, nur wird "
                                     "nichts aufgehoben.")
                          .arg(QDir::toNativeSeparators(ordner));
            return false;
        }
    }
    if (!verbinden())
        return false;
    beschaedigt_ = false;
    if (pruefenUndAnpassen()) {
        offen_ = true;
        return true;
    }
    if (!beschaedigt_ || zugriff_ != Zugriff::Schreiben || !beschaedigtBeiseite())
        return false;
    // The damaged file is kept under another name; a new one starts in its place.
    fehler_.clear();
    if (!verbinden() || !pruefenUndAnpassen())
        return false;
    offen_ = true;
    return true;
}

bool Ergebnisablage::verbinden()
{
    schliessen();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung_);
    db.setDatabaseName(datei_);
    // Two exercises that end an item at the same moment: the second waits for the first to finish.
    QString optionen = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");
    if (zugriff_ == Zugriff::Lesen)
        optionen += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(optionen);
    if (!db.open()) {
        fehlerAus(
            QStringLiteral("Die Ergebnisdatei „%1“ lässt sich nicht öffnen.").arg(QDir::toNativeSeparators(datei_)),
            db.lastError().text());
        return false;
    }
    return true;
}

bool Ergebnisablage::pruefenUndAnpassen()
{
    QSqlDatabase db = QSqlDatabase::database(verbindung_, false);
    QSqlError fehler;
    QSqlQuery q(db);
    // The rollback journal, never WAL: WAL needs shared memory, which network file systems do not give.
    // Reading the schema is what finds a file that is no database or a damaged one; a damage deeper in
    // the file shows when a result is written (schreiben), not by a scan of the whole file at every start.
    const bool gelesen =
        (zugriff_ == Zugriff::Lesen || ausfuehren(db, QStringLiteral("PRAGMA journal_mode = DELETE"), &fehler)) &&
        q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next();
    if (!gelesen) {
        if (fehler.type() == QSqlError::NoError)
            fehler = q.lastError();
        if (!istBeschaedigt(fehler)) {
            fehlerAus(
                QStringLiteral("Die Ergebnisdatei „%1“ lässt sich nicht lesen.").arg(QDir::toNativeSeparators(datei_)),
                fehler.text());
            return false;
        }
        fehler_ = QStringLiteral("Die Ergebnisdatei „%1“ ist beschädigt.").arg(QDir::toNativeSeparators(datei_));
        beschaedigt_ = true;
        return false;
    }
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        fehlerAus(
            QStringLiteral("Die Ergebnisdatei „%1“ lässt sich nicht lesen.").arg(QDir::toNativeSeparators(datei_)),
            q.lastError().text());
        return false;
    }
    const int version = q.value(0).toInt();
    q.finish();
    if (version > kSchemaVersion) {
        if (zugriff_ == Zugriff::Lesen)
            return true; // a newer program added to it; what this one knows can still be read
        fehler_ = QStringLiteral("Die Ergebnisdatei „%1“ stammt von einer neueren Pultino-Version. Diese Version "
                                 "schreibt nichts hinein.")
                      .arg(QDir::toNativeSeparators(datei_));
        return false;
    }
    if (version == kSchemaVersion)
        return true;
    if (zugriff_ == Zugriff::Lesen)
        return version > 0; // an empty file made by a program that could not finish it
    // All steps in one transaction: another program sees the old schema or the new one.
    if (!ausfuehren(db, QStringLiteral("BEGIN IMMEDIATE"), &fehler)) {
        fehlerAus(QStringLiteral("Die Ergebnisdatei „%1“ ist gerade belegt.").arg(QDir::toNativeSeparators(datei_)),
                  fehler.text());
        return false;
    }
    // Another program may have brought it up to date while this one waited.
    int jetzt = version;
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        jetzt = q.value(0).toInt();
    q.finish();
    for (int schritt = jetzt; schritt < kSchemaVersion; ++schritt) {
        for (const QString& sql : kSchritte().at(schritt)) {
            if (!ausfuehren(db, sql, &fehler)) {
                ausfuehren(db, QStringLiteral("ROLLBACK"));
                fehlerAus(QStringLiteral("Die Ergebnisdatei „%1“ lässt sich nicht einrichten.")
                              .arg(QDir::toNativeSeparators(datei_)),
                          fehler.text());
                return false;
            }
        }
    }
    // PRAGMA takes no bound parameter; the version is this program's own constant.
    if (!ausfuehren(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion), &fehler) ||
        !ausfuehren(db, QStringLiteral("COMMIT"), &fehler)) {
        ausfuehren(db, QStringLiteral("ROLLBACK"));
        fehlerAus(
            QStringLiteral("Die Ergebnisdatei „%1“ lässt sich nicht einrichten.").arg(QDir::toNativeSeparators(datei_)),
            fehler.text());
        return false;
    }
    return true;
}

bool Ergebnisablage::beschaedigtBeiseite()
{
    schliessen();
    const QFileInfo info(datei_);
    const QString stamm = info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral("-beschaedigt-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString neu = stamm + u'.' + info.suffix();
    for (int n = 2; QFileInfo::exists(neu); ++n)
        neu = stamm + u'-' + QString::number(n) + u'.' + info.suffix();
    if (!QFile::rename(datei_, neu)) {
        fehler_ += QStringLiteral(" Sie lässt sich nicht beiseitelegen, daher wird nichts aufgehoben.");
        return false;
    }
    // A journal left behind belongs to the damaged file, not to the new one.
    const QString journal = datei_ + QStringLiteral("-journal");
    if (QFileInfo::exists(journal))
        QFile::rename(journal, neu + QStringLiteral("-journal"));
    beiseite_ = neu;
    return true;
}

bool Ergebnisablage::schreiben(const QList<pultino::Ergebnis>& ergebnisse)
{
    QSqlError fehler;
    if (schreibenVersuchen(ergebnisse, &fehler))
        return true;
    // Damaged where the opening did not look: put aside like a file found damaged at the start, and
    // the results go into a new one.
    if (!offen_ || !istBeschaedigt(fehler))
        return false;
    fehler_ = QStringLiteral("Die Ergebnisdatei „%1“ ist beschädigt.").arg(QDir::toNativeSeparators(datei_));
    if (!beschaedigtBeiseite())
        return false;
    offen_ = false;
    return schreibenVersuchen(ergebnisse, &fehler);
}

bool Ergebnisablage::schreibenVersuchen(const QList<pultino::Ergebnis>& ergebnisse, QSqlError* letzter)
{
    if (zugriff_ != Zugriff::Schreiben || !oeffnen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(verbindung_, false);
    QSqlError fehler;
    // IMMEDIATE: the write lock at once, so that a second writer waits here (busy timeout) rather than
    // failing when it would turn its read lock into a write lock.
    if (!ausfuehren(db, QStringLiteral("BEGIN IMMEDIATE"), &fehler)) {
        fehlerAus(QStringLiteral("Das Ergebnis ließ sich nicht speichern."), fehler.text());
        *letzter = fehler;
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO ergebnis (zeitpunkt, programm, aufgabe, dauer_s, fehler, "
                             "anschlaege_pro_minute, loesung_gezeigt, stufe) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery z(db);
    z.prepare(QStringLiteral("INSERT INTO zeichen (ergebnis, erwartet, getippt, anzahl) VALUES (?, ?, ?, ?)"));
    QSqlQuery summe(db);
    summe.prepare(QStringLiteral("INSERT INTO zeichen_summe (erwartet, getippt, anzahl) VALUES (?, ?, ?) "
                                 "ON CONFLICT (erwartet, getippt) DO UPDATE SET anzahl = anzahl + excluded.anzahl"));
    bool gut = true;
    for (auto e = ergebnisse.cbegin(); gut && e != ergebnisse.cend(); ++e)
        gut = einfuegen(q, z, summe, *e, &fehler);
    if (!gut || !ausfuehren(db, QStringLiteral("COMMIT"), &fehler)) {
        ausfuehren(db, QStringLiteral("ROLLBACK"));
        fehlerAus(QStringLiteral("Das Ergebnis ließ sich nicht speichern."), fehler.text());
        *letzter = fehler;
        return false;
    }
    return true;
}

bool Ergebnisablage::einfuegen(QSqlQuery& q, QSqlQuery& z, QSqlQuery& summe, const pultino::Ergebnis& e,
                               QSqlError* fehler)
{

    const QDateTime zeitpunkt = e.zeitpunkt.isValid() ? e.zeitpunkt : QDateTime::currentDateTime();
    q.addBindValue(zeitpunkt.toUTC().toString(Qt::ISODateWithMs));
    q.addBindValue(e.programm.isEmpty() ? QCoreApplication::applicationName() : e.programm);
    q.addBindValue(e.aufgabe);
    q.addBindValue(optional(e.dauer));
    q.addBindValue(e.fehler);
    q.addBindValue(optional(e.anschlaegeProMinute));
    q.addBindValue(optional(e.loesungGezeigt));
    q.addBindValue(optional(e.stufe));
    if (!q.exec()) {
        *fehler = q.lastError();
        return false;
    }
    const QVariant id = q.lastInsertId();
    for (const pultino::Zeichenzaehlung& zaehlung : e.zeichen) {
        z.addBindValue(id);
        z.addBindValue(zaehlung.erwartet);
        z.addBindValue(zaehlung.getippt);
        z.addBindValue(zaehlung.anzahl);
        summe.addBindValue(zaehlung.erwartet);
        summe.addBindValue(zaehlung.getippt);
        summe.addBindValue(zaehlung.anzahl);
        if (!z.exec() || !summe.exec()) {
            *fehler = z.lastError().type() != QSqlError::NoError ? z.lastError() : summe.lastError();
            return false;
        }
    }
    return true;
}

QList<pultino::Ergebnis> Ergebnisablage::alle(Zeichen zeichen)
{
    QList<pultino::Ergebnis> ergebnisse;
    if (!oeffnen())
        return ergebnisse;
    QSqlDatabase db = QSqlDatabase::database(verbindung_, false);
    // One read transaction, so a program writing meanwhile shows all of its result or none.
    ausfuehren(db, QStringLiteral("BEGIN"));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QHash<qint64, qsizetype> stelle;
    // The time as milliseconds since 1970 (from SQLite's Julian day, exact to the millisecond), turned into
    // local time with one look-up of the time zone per hour: a look-up for each of thousands of results
    // would cost more than reading them.
    QHash<qint64, int> versatzJeStunde;
    if (q.exec(QStringLiteral("SELECT id, CAST(round((julianday(zeitpunkt) - 2440587.5) * 86400000) AS INTEGER), "
                              "programm, aufgabe, dauer_s, fehler, anschlaege_pro_minute, loesung_gezeigt, stufe "
                              "FROM ergebnis ORDER BY zeitpunkt, id"))) {
        while (q.next()) {
            pultino::Ergebnis e;
            const qint64 ms = q.value(1).toLongLong();
            auto versatz = versatzJeStunde.constFind(ms / 3600000);
            if (versatz == versatzJeStunde.cend())
                versatz = versatzJeStunde.insert(ms / 3600000, QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc());
            e.zeitpunkt = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, *versatz);
            e.programm = q.value(2).toString();
            e.aufgabe = q.value(3).toString();
            if (!q.isNull(4))
                e.dauer = q.value(4).toDouble();
            e.fehler = q.value(5).toInt();
            if (!q.isNull(6))
                e.anschlaegeProMinute = q.value(6).toInt();
            if (!q.isNull(7))
                e.loesungGezeigt = q.value(7).toBool();
            if (!q.isNull(8))
                e.stufe = q.value(8).toInt();
            stelle.insert(q.value(0).toLongLong(), ergebnisse.size());
            ergebnisse.append(std::move(e));
        }
    } else {
        fehlerAus(QStringLiteral("Die Ergebnisse lassen sich nicht lesen."), q.lastError().text());
    }
    const QString welche = zeichen == Zeichen::NurFalsche ? QStringLiteral(" WHERE erwartet <> getippt") : QString();
    if (zeichen != Zeichen::Keine && q.exec(QStringLiteral("SELECT ergebnis, erwartet, getippt, anzahl FROM zeichen") +
                                            welche + QStringLiteral(" ORDER BY rowid"))) {
        while (q.next()) {
            const auto i = stelle.constFind(q.value(0).toLongLong());
            if (i != stelle.cend())
                ergebnisse[*i].zeichen.append({.erwartet = q.value(1).toString(),
                                               .getippt = q.value(2).toString(),
                                               .anzahl = q.value(3).toInt()});
        }
    }
    q.finish();
    ausfuehren(db, QStringLiteral("COMMIT"));
    return ergebnisse;
}

QList<pultino::Zeichenzaehlung> Ergebnisablage::zeichenSummen()
{
    QList<pultino::Zeichenzaehlung> summen;
    if (!oeffnen())
        return summen;
    QSqlQuery q(QSqlDatabase::database(verbindung_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT erwartet, getippt, anzahl FROM zeichen_summe ORDER BY erwartet, getippt"))) {
        fehlerAus(QStringLiteral("Die Ergebnisse lassen sich nicht lesen."), q.lastError().text());
        return summen;
    }
    while (q.next())
        summen.append(
            {.erwartet = q.value(0).toString(), .getippt = q.value(1).toString(), .anzahl = q.value(2).toInt()});
    return summen;
}

bool Ergebnisablage::loeschen()
{
    if (zugriff_ != Zugriff::Schreiben || !oeffnen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(verbindung_, false);
    QSqlError fehler;
    if (!ausfuehren(db, QStringLiteral("BEGIN IMMEDIATE"), &fehler) ||
        !ausfuehren(db, QStringLiteral("DELETE FROM zeichen"), &fehler) ||
        !ausfuehren(db, QStringLiteral("DELETE FROM zeichen_summe"), &fehler) ||
        !ausfuehren(db, QStringLiteral("DELETE FROM ergebnis"), &fehler) ||
        !ausfuehren(db, QStringLiteral("COMMIT"), &fehler)) {
        ausfuehren(db, QStringLiteral("ROLLBACK"));
        fehlerAus(QStringLiteral("Die Ergebnisse ließen sich nicht löschen."), fehler.text());
        return false;
    }
    // The deleted results leave no readable trace in the file's free pages.
    ausfuehren(db, QStringLiteral("VACUUM"));
    return true;
}

Ablagedienst::Ablagedienst(QString programm, QString datei, QObject* parent)
    : QObject(parent)
    , programm_(std::move(programm))
    , datei_(std::move(datei))
{
}

Ablagedienst::~Ablagedienst()
{
    if (!faden_)
        return;
    // The store closes its connection on the thread that opened it.
    QMetaObject::invokeMethod(
        arbeiter_,
        [this] {
            delete ablage_;
            ablage_ = nullptr;
        },
        Qt::BlockingQueuedConnection);
    faden_->quit();
    faden_->wait();
    delete arbeiter_;
    delete faden_;
}

pultino::Aussenwelt Ablagedienst::anschliessen(pultino::Aussenwelt welt)
{
    welt.ergebnis = [this](const pultino::Ergebnis& e) { aufnehmen(e); };
    welt.beenden = [this, beenden = std::move(welt.beenden)] {
        ablegen();
        if (beenden)
            beenden();
    };
    return welt;
}

void Ablagedienst::aufnehmen(const pultino::Ergebnis& ergebnis)
{
    pultino::Ergebnis e = ergebnis;
    if (e.programm.isEmpty())
        e.programm = programm_;
    if (!e.zeitpunkt.isValid())
        e.zeitpunkt = QDateTime::currentDateTime();
    if (!faden_) {
        faden_ = new QThread;
        faden_->setObjectName(QStringLiteral("Ergebnisablage"));
        arbeiter_ = new QObject;
        arbeiter_->moveToThread(faden_);
        faden_->start(QThread::LowPriority);
    }
    QMetaObject::invokeMethod(
        arbeiter_,
        [this, e] {
            if (!ablage_)
                ablage_ = new Ergebnisablage(datei_, Ergebnisablage::Zugriff::Schreiben);
            // Kept or not, the exercise goes on as before; the progress window says why nothing was kept.
            ablage_->schreiben(e);
        },
        Qt::QueuedConnection);
}

void Ablagedienst::ablegen()
{
    // Everything handed to the thread before this empty call is done when it returns.
    if (faden_)
        QMetaObject::invokeMethod(
            arbeiter_, [] {}, Qt::BlockingQueuedConnection);
}

} // namespace fortschritt
