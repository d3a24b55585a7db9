#pragma once

class QString;
class QWidget;

namespace pultino {

// Says a text through a screen reader at once, where a sighted learner sees the news on the window:
// Orca reads a notification that appears, without moving the focus, but neither a changed name or
// description (Qt 6.4 sends those changes without the new text) nor anything in a window other than the
// one with the focus. Each text appears as a notification of its own, inside a status bar of the
// window, so that Orca says the text alone, without the word "notification" before it; the status bar
// keeps the latest texts for Orca's command that reads it. Nothing of it shows, takes the focus or a
// click. A window not shown says nothing.
void ansagen(QWidget* fenster, const QString& text);

} // namespace pultino
