#include <pultino/widgets/application.h>

#include "window_system_start.h"

#include <pultino/widgets/fatal_error.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/services.h>

namespace pultino {

namespace {

// The desktop entries are named example.pultino.<program>; the window's app id must match them, so that
// a desktop can link a window to its menu entry.
constexpr auto kDesktopIdPrefix = u"example.pultino.";

} // namespace

Application::Application(int& argc, char** argv, const QString& programName, const QString& applicationTitle)
    : QApplication(WindowSystemStart::begin(argc, programName), argv)
{
    WindowSystemStart::end();
    setApplicationName(programName);
    setDesktopFileName(QString::fromUtf16(kDesktopIdPrefix) + programName);
    setApplicationDisplayName(QString());
    setApplicationTitle(applicationTitle);
    setUpLook(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
    }
}

} // namespace pultino
