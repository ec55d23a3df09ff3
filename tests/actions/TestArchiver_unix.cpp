/*
 * Reads an archive back with the unzip program, and gives the tests a reason to skip where none is
 * found on the PATH.
 */
#include "tests/actions/TestArchiver.h"

#include <QProcess>
#include <QStandardPaths>

namespace grevmir {

namespace {

QString unzipPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("unzip"));
}

} // namespace

QString TestArchiver::realArchiverUnavailable()
{
    if (unzipPath().isEmpty())
        return QStringLiteral("unzip is not installed");
    return {};
}

QByteArray TestArchiver::unpack(const QString &archive)
{
    QProcess unpack;
    // With -p unzip writes only the entries' bytes to standard output, without names, so the
    // result compares directly with a save's content.
    unpack.start(unzipPath(), {QStringLiteral("-p"), archive});
    // The wait also fails when unzip could not be started, so that case gives the same text.
    if (!unpack.waitForFinished(Timeout) || unpack.exitStatus() != QProcess::NormalExit ||
        unpack.exitCode() != 0)
        return "<unzip failed>";
    return unpack.readAllStandardOutput();
}

} // namespace grevmir
