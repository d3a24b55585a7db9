#pragma once

#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/services.h>

#include <QStringList>
#include <QTest>
#include <QWidget>

namespace pultino::testing {

// Window tests let message boxes and the end of the program leave a line each in a list instead of
// waiting for a user or ending the test: "meldung[TITLE]:PROMPT" and "ende".
inline void recordCalls(QStringList& calls)
{
    calls.clear();
    setMessageHandler([&calls](const QString& prompt, const QString& title) {
        calls << QStringLiteral("meldung[%1]:%2").arg(title, prompt);
    });
    setEndHandler([&calls] { calls << QStringLiteral("ende"); });
}

// Puts the real message box and end back and closes an information dialog a test left open.
inline void stopRecording()
{
    if (QWidget* dialog = infoDialog())
        dialog->close();
    setMessageHandler({});
    setEndHandler({});
}

// Shows a window and waits until it is on the screen and active, as a learner's window is before the
// first key; false when it never gets there.
[[nodiscard]] inline bool showActive(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace pultino::testing
