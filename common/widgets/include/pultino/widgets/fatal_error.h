#pragma once

#include <QString>

namespace pultino {

// Shows a run-time error in a message box with the program's title and ends with status 1.
[[noreturn]] void reportFatalError(const QString& message);

// The same report for the exception being handled: a RuntimeError with its message, any other
// exception with its description. Call it only inside a catch block.
[[noreturn]] void reportCurrentException();

} // namespace pultino
