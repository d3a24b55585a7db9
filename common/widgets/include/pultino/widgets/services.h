#pragma once

#include <QString>
#include <functional>

namespace pultino {

// The program's application title: the caption of its message boxes when none is passed.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Modal message box: the prompt (character 13 starts a new line), one OK button, no icon; the title
// passed, or the application title. Returns when the user has pressed OK; timers keep running.
void messageBox(const QString& prompt, const QString& title = {});

// Ends the program at once with the given status: every window closes and no further code runs.
[[noreturn]] void endProgramNow(int status = 0);

// Ends the program through the current end handler. The real one does not return; a test's may.
void endProgram();

// Tests replace the message box and the end of the program with recorders, so nothing blocks.
using MessageHandler = std::function<void(const QString& prompt, const QString& title)>;
using EndHandler = std::function<void()>;
void setMessageHandler(MessageHandler handler); // empty: the real message box
void setEndHandler(EndHandler handler);         // empty: the real end

// The text a message box shows for a prompt: character 13 (alone or before a line feed) is a new line.
QString messageBoxText(const QString& prompt);

} // namespace pultino
