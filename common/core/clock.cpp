/*
 * Counts monotonic seconds from the first call, with a timer started once in a static.
 */
#include <pultino/core/clock.h>

#include <QElapsedTimer>

namespace pultino {

double monotonicSeconds()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.nsecsElapsed() / 1e9;
}

} // namespace pultino
