#pragma once

#include <QString>

namespace pultino {

// Without a reachable window system Qt stops the program with an abort and the advice to reinstall it.
// While the window system is being opened, Qt's messages are held back: if it cannot be opened, the
// program says in German what is missing, alone, and ends with status 1; otherwise they are passed on.
class WindowSystemStart {
public:
    // Starts holding Qt's messages back. It returns argc, so that it can run in the argument list of
    // QApplication's constructor, before the window system is opened there.
    static int& begin(int& argc, const QString& programName);

    // Passes the held messages on: the window system is open.
    static void end();
};

} // namespace pultino
