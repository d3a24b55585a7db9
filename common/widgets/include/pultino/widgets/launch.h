#pragma once

#include <QString>

namespace pultino {

// Where a sibling program of the suite lies: in the folder of this program's own executable (links
// resolved), with the platform's executable suffix. If it is not there, the first match along the
// search path, skipping every relative entry. Never the current folder. Empty when none is found.
QString locateSibling(const QString& programName);

// The same search from an explicit folder and search path (for tests).
QString locateSibling(const QString& programName, const QString& ownFolder, const QString& searchPath);

// Starts a sibling program detached, in a normal window, with no arguments; does not wait.
// Returns false, with a German sentence in whyNot, when it cannot be found or started.
bool startSibling(const QString& programName, QString* whyNot = nullptr);

} // namespace pultino
