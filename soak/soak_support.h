#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtGlobal>

#include <unistd.h>

namespace soak {

// How long a timed soak runs: PULTINO_SOAK_SECONDS, or the given default.
inline int seconds(int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("PULTINO_SOAK_SECONDS", &ok);
    return ok && value > 0 ? value : fallback;
}

// The process's resident memory in bytes (Linux), or -1 when it cannot be read.
inline qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return -1;
    bool ok = false;
    const qint64 pages = fields.at(1).toLongLong(&ok);
    return ok ? pages * sysconf(_SC_PAGESIZE) : -1;
}

inline double mib(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

// QTest stops a test function after five minutes unless told otherwise; a soak runs longer.
inline void allowTestFunctionsOf(int seconds)
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qint64(seconds + 300) * 1000));
}

} // namespace soak
