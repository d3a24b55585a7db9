#include <pultino/widgets/fatal_error.h>

#include <pultino/core/runtime_error.h>
#include <pultino/widgets/services.h>

#include <exception>

namespace pultino {

// Whatever was thrown, the same report: a start-up step and an event handler end alike.
void reportCurrentException()
{
    try {
        throw;
    } catch (const RuntimeError& e) {
        reportFatalError(e.message());
    } catch (const std::exception& e) {
        reportFatalError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportFatalError(QStringLiteral("Unbekannter Fehler"));
    }
}

void reportFatalError(const QString& message)
{
    // A second error while the first is shown must not recurse into another box.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        try {
            messageBox(QStringLiteral("Laufzeitfehler: ") + message);
        } catch (...) {
        }
    }
    endProgramNow(1);
}

} // namespace pultino
