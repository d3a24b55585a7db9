/*
 * Finds and starts the suite's other programs. locateSibling builds the executable name, tries the
 * program's own folder first and then each absolute entry of the search path, and returns the
 * cleaned path of the first regular, executable file it meets. startSibling starts what it finds
 * detached and puts a German reason in whyNot when it cannot.
 */
#include <pultino/widgets/launch.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace pultino {

namespace {

QString executableName(const QString& programName)
{
#ifdef Q_OS_WIN
    return programName + QStringLiteral(".exe");
#else
    return programName;
#endif
}

bool isRunnableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString locateSibling(const QString& programName, const QString& ownFolder, const QString& searchPath)
{
    const QString file = executableName(programName);
    // An empty or relative own folder is passed over as well, so no step of the search falls back
    // on the current folder.
    if (!ownFolder.isEmpty() && QDir::isAbsolutePath(ownFolder)) {
        const QString candidate = QDir(ownFolder).absoluteFilePath(file);
        if (isRunnableFile(candidate))
            return QDir::cleanPath(candidate);
    }
    // An empty or relative entry on the search path would mean the current folder: skip it.
    for (const QString& entry : searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(entry))
            continue;
        const QString candidate = QDir(entry).absoluteFilePath(file);
        if (isRunnableFile(candidate))
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString locateSibling(const QString& programName)
{
    // The canonical path resolves the link a command on the path may be.
    const QString ownFolder = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    // canonicalPath is empty when the executable's path cannot be resolved; the own folder is then
    // skipped and only the search path is tried.
    return locateSibling(programName, ownFolder, qEnvironmentVariable("PATH"));
}

bool startSibling(const QString& programName, QString* whyNot)
{
    const QString path = locateSibling(programName);
    if (path.isEmpty()) {
        if (whyNot)
            *whyNot = QStringLiteral("Das Programm „%1“ wurde nicht gefunden. Es muss im selben Ordner "
                                     "liegen wie dieses Programm.")
                          .arg(programName);
        return false;
    }
    // The sibling gets its own folder as its working directory and no arguments.
    if (!QProcess::startDetached(path, {}, QFileInfo(path).absolutePath())) {
        if (whyNot)
            *whyNot = QStringLiteral("Das Programm „%1“ konnte nicht gestartet werden.").arg(programName);
        return false;
    }
    return true;
}

} // namespace pultino
