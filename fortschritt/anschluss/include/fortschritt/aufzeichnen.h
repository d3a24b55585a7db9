#pragma once

#include <QString>

namespace fortschritt {

// For an exercise's main: the real outside world hands every result to the results store
// (pultino::setErgebnisziel). The store is a module beside the programs (pultino_ergebnisablage), loaded
// with the first result, so that an exercise starts without Qt SQL; when it is missing or cannot be
// loaded, nothing is kept and the exercise runs on.
void fortschrittAufzeichnen(const QString& programm);

} // namespace fortschritt
