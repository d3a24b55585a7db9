#pragma once

#include "screen_fit.h"

#include <QApplication>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QWidget;

namespace pultino {

// The QApplication of every program: one look (Fusion with its standard palette, the layout's default
// font and font substitutes) and the one top-level handler for run-time errors.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& programName, const QString& applicationTitle);

    // A RuntimeError (or any other exception) that leaves an event handler is shown in a message
    // box with the program's title; then the program ends with status 1.
    bool notify(QObject* receiver, QEvent* event) override;
};

// Prepares fonts, style and palette for a QApplication that already exists (programs and tests).
void setUpLook(QApplication& app);

// Shows a run-time error in a message box with the program's title and ends with status 1.
[[noreturn]] void reportFatalError(const QString& message);

// main() of every program: lays the program out to fit the screen (fitProgramToScreen), builds the
// window (its load step runs inside the same error handler), shows it and runs the event loop.
int runProgram(int argc, char** argv, const QString& programName, const QString& applicationTitle,
               const WindowLayout& mainWindow, const std::function<std::unique_ptr<QWidget>()>& makeMainWindow);

// Chooses the layout scale of a program whose main window needs the given room: its main window and its
// information dialog both fit the screen (fitLayoutToScreen).
void fitProgramToScreen(const WindowLayout& mainWindow);

// Where a window must be moved (QWidget::move) so that its frame sits in the centre of its screen;
// its present place when it has no screen.
QPoint centredPosition(const QWidget* window);

// Puts a window's frame in the centre of the screen it is on.
void centreOnScreen(QWidget* window);

// A window whose size never changes: its flags carry no maximise button. Call it before the window is
// first shown. On Wayland, where Qt's decorations draw the button anyway, a maximise or full-screen
// request is taken back by showing the window afresh at its own size.
void keepFixedSize(QWidget* window);

// True when the program runs on Wayland, where the compositor places windows and decides which one is
// in front: a program can neither move its windows nor raise them.
bool onWayland();

// The "Info" entry of a main window's menu bar: it opens the information dialog.
QAction* addInfoMenu(QMainWindow* window);

} // namespace pultino
