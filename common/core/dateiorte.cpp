/*
 * Lists the places where a named file is looked for, in order: the user's own config folder, the
 * programs' folder, the other system config folders, then each sample folder that exists. Paths
 * are cleaned and given native separators, and a path already listed keeps only its first place.
 * ersteVorhandene returns the first place that holds a file, or an empty string when none does.
 */
#include <pultino/core/dateiorte.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace pultino {

QStringList mitgelieferteBeispielOrdner()
{
    // Set by the build: the installed samples' folder and the build folder's, each seen from the
    // programs' folder.
    return QString::fromUtf8(PULTINO_BEISPIEL_ORDNER).split(u'|', Qt::SkipEmptyParts);
}

std::vector<DateiOrt> dateiOrte(const QString& name, const QString& programmOrdner, const QStringList& beispielOrdner)
{
    const QDir programme(programmOrdner);
    std::vector<DateiOrt> orte;
    const auto dazu = [&orte](DateiOrt::Art art, const QString& pfad) {
        const QString sauber = QDir::toNativeSeparators(QDir::cleanPath(pfad));
        // A path listed twice keeps the kind of its first entry.
        if (std::none_of(orte.begin(), orte.end(), [&](const DateiOrt& ort) { return ort.pfad == sauber; }))
            orte.push_back({art, sauber});
    };
    const QString eigener = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    dazu(DateiOrt::Art::Benutzer, eigener + QStringLiteral("/pultino/") + name);
    dazu(DateiOrt::Art::BeiDenProgrammen, programme.absoluteFilePath(name));
    for (const QString& ordner : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        if (ordner != eigener)
            dazu(DateiOrt::Art::System, ordner + QStringLiteral("/pultino/") + name);
    for (const QString& ordner : beispielOrdner) {
        const QString voll = programme.absoluteFilePath(ordner);
        // A sample folder is resolved against the programs' folder, and one that is not a
        // directory is skipped.
        if (QFileInfo(voll).isDir())
            dazu(DateiOrt::Art::Beispiel, voll + u'/' + name);
    }
    return orte;
}

QString ersteVorhandene(const std::vector<DateiOrt>& orte)
{
    for (const DateiOrt& ort : orte)
        if (QFileInfo(ort.pfad).isFile())
            return ort.pfad;
    return QString();
}

} // namespace pultino
