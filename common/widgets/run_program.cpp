/*
 * Creates the Application, fixes the layout scale before any window exists, then builds and shows
 * the main window and runs the event loop.
 */
#include <pultino/widgets/run_program.h>

#include <pultino/widgets/application.h>
#include <pultino/widgets/fatal_error.h>

#include <QWidget>

namespace pultino {

int runProgram(int argc, char** argv, const QString& programName, const QString& applicationTitle,
               const WindowLayout& mainWindow, const std::function<std::unique_ptr<QWidget>()>& makeMainWindow)
{
    Application app(argc, argv, programName, applicationTitle);
    fitProgramToScreen(mainWindow);
    std::unique_ptr<QWidget> window;
    try {
        window = makeMainWindow();
        window->show();
    } catch (...) {
        // This never returns, so exec never runs without a window.
        reportCurrentException();
    }
    const int status = app.exec();
    // The window goes before app, which is destroyed after it.
    window.reset();
    return status;
}

} // namespace pultino
