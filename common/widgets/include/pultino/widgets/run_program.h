#pragma once

#include <pultino/widgets/screen_fit.h>

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace pultino {

// main() of every program: lays the program out to fit the screen (fitProgramToScreen), builds the
// window (an error thrown while it sets up its starting state is reported like one thrown by an event
// handler), shows it and runs the event loop.
int runProgram(int argc, char** argv, const QString& programName, const QString& applicationTitle,
               const WindowLayout& mainWindow, const std::function<std::unique_ptr<QWidget>()>& makeMainWindow);

} // namespace pultino
