#pragma once

#include <QApplication>
#include <QString>

namespace pultino {

// The QApplication of every program: the suite's look (see look.h), its desktop entry's name, and the
// one top-level handler for run-time errors. Without a window system it says so in German and ends
// with status 1.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& programName, const QString& applicationTitle);

    // A RuntimeError (or any other exception) that leaves an event handler is shown in a message
    // box with the program's title; then the program ends with status 1.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace pultino
