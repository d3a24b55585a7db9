#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace pultino {

// main() of every program: builds the window (its load step runs inside the same error handler),
// shows it and runs the event loop.
int runProgram(int argc, char** argv, const QString& programName, const QString& applicationTitle,
               const std::function<std::unique_ptr<QWidget>()>& makeMainWindow);

} // namespace pultino
