#pragma once

// Where the programs look for a file a teacher can give them (the word list, the typing exercises'
// texts and items): the user's own first, then beside the programs, then the system's, then the
// sample the suite brings.

#include <QString>
#include <QStringList>
#include <vector>

namespace pultino {

// A place where a program looks for one of its files, and whose file would lie there.
struct DateiOrt {
    enum class Art {
        Benutzer,         // the user's own: $XDG_CONFIG_HOME/pultino (~/.config/pultino)
        BeiDenProgrammen, // beside the programs, where a teacher put it on purpose
        System,           // for every user of the machine: $XDG_CONFIG_DIRS/pultino (/etc/xdg/pultino)
        Beispiel,         // the sample the suite brings, under its own install prefix or build folder
    };
    Art art;
    QString pfad; // full path of the file
};

// The folders the build compiled in as the samples': relative to the programs' folder, or absolute
// where the suite was configured with an absolute configuration folder (the package's /etc).
QStringList mitgelieferteBeispielOrdner();

// Where a file of this name is looked for, in this order: the user's own, one beside the programs,
// the system's, then the sample the suite brings. The sample's folders are given relative to the
// programs' folder and are listed only where that folder exists. A place that comes twice is listed
// once, first.
std::vector<DateiOrt> dateiOrte(const QString& name, const QString& programmOrdner,
                                const QStringList& beispielOrdner = mitgelieferteBeispielOrdner());

// The first of those places that holds the file; an empty text when none does.
QString ersteVorhandene(const std::vector<DateiOrt>& orte);

} // namespace pultino
