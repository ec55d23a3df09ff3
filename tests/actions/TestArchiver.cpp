#include "TestArchiver.h"

#include "ArchiverLauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Taken whole before a test changes the current folder: the path as built is the build
// machine's, which under Wine names a file only on the drive the test starts on.
const QString BuiltArchiver =
    QFileInfo(QString::fromUtf8(GREVMIR_ARCHIVER_PATH)).absoluteFilePath();

bool archiverIsScriptable(const QString &programFolder)
{
    // A program folder's archiver with an .exe name must be a real program.
    return !ArchiverLauncher::archiverPath(programFolder).endsWith(QLatin1String(".exe"));
}

} // namespace

QString TestArchiver::standInUnavailable()
{
    if (!archiverIsScriptable(QStringLiteral(".")))
        return QStringLiteral("the archiver must be a program here, not a script");
    if (QStandardPaths::findExecutable(QStringLiteral("sh")).isEmpty())
        return QStringLiteral("no POSIX shell here for the stand-in archiver");
    return {};
}

bool TestArchiver::writeStandIn(const QString &programFolder)
{
    const QString path = ArchiverLauncher::archiverPath(programFolder);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\n"
                 "printf '%s\\n' \"$#\" \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n");
    script.close();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TestArchiver::recordPath(const QString &programFolder)
{
    return ArchiverLauncher::archiverPath(programFolder) + QStringLiteral(".args");
}

QString TestArchiver::realArchiverUnavailable()
{
    if (unzipPath().isEmpty())
        return QStringLiteral("unzip is not installed");
    return {};
}

bool TestArchiver::placeRealArchiver(const QString &programFolder)
{
    return QFile::copy(BuiltArchiver, ArchiverLauncher::archiverPath(programFolder));
}

QString TestArchiver::unzipPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("unzip"));
}

QStringList TestArchiver::recordedLines(const QString &programFolder)
{
    const QString record = recordPath(programFolder);
    if (!QTest::qWaitFor([&record] { return QFile::exists(record); }, Timeout))
        return {};
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

QByteArray TestArchiver::unpacked(const QString &archive)
{
    // The archiver renames its work file into place when it is done.
    if (!QTest::qWaitFor([&archive] { return QFile::exists(archive); }, Timeout))
        return "<no archive>";
    QProcess unpack;
    unpack.start(unzipPath(), {QStringLiteral("-p"), archive});
    if (!unpack.waitForFinished(Timeout) || unpack.exitStatus() != QProcess::NormalExit ||
        unpack.exitCode() != 0)
        return "<unzip failed>";
    return unpack.readAllStandardOutput();
}
