#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

namespace pultino {

// The program's application title: the caption of its message boxes when none is passed.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Modal message box: the prompt (a line feed starts a new line), one OK button, no icon; the title
// passed, or the application title. Returns when the user has pressed OK; timers keep running.
void messageBox(const QString& prompt, const QString& title = {});

// The same box, standing beside keepClear (screen coordinates) so that it covers no part of it: for a
// message about something the learner should still see while it waits. A test's handler gets prompt and
// title as from messageBox.
void messageBoxBeside(const QString& prompt, const QString& title, const QRect& keepClear);

// Where a window whose frame has the given size goes so that it covers no part of keepClear and stays on
// the available area: right of it, else left, else below, else above, a small gap away and centred on it
// along the other edge as far as the area allows. Nothing where there is no room on any side.
std::optional<QPoint> placeBeside(QSize frame, const QRect& keepClear, const QRect& available);

// Ends the program at once with the given status: every window closes and no further code runs.
[[noreturn]] void endProgramNow(int status = 0);

// Ends the program through the current end handler. The real one does not return; a test's may.
void endProgram();

// Tests replace the message box and the end of the program with recorders, so nothing blocks.
using MessageHandler = std::function<void(const QString& prompt, const QString& title)>;
using EndHandler = std::function<void()>;
void setMessageHandler(MessageHandler handler); // empty: the real message box
void setEndHandler(EndHandler handler);         // empty: the real end

} // namespace pultino
