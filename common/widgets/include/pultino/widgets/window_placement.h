#pragma once

#include <QPoint>

class QWidget;

namespace pultino {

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

} // namespace pultino
