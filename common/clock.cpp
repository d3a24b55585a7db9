/*
 * Gives seconds since local midnight, and monotonic seconds counted from the first
 * monotonicSeconds call with a timer started once.
 */
#include "clock.h"

#include <QElapsedTimer>
#include <QTime>

namespace pultino {

double secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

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
