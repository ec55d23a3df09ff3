#include "tests/actions/TestArchiver.h"

#include "actions/ZipJob.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

namespace grevmir {

namespace {

// The build's paths, made whole while the process is still in the folder it started in: under
// Wine a build path ("/...") names a folder on the current drive, which the tests change.
const QString StandInPath =
    QFileInfo(QString::fromUtf8(GREVMIR_STAND_IN_ARCHIVER_PATH)).absoluteFilePath();
const QString ArchiverPath = QFileInfo(QString::fromUtf8(GREVMIR_ARCHIVER_PATH)).absoluteFilePath();

bool archiverIsScriptable(const QString &programFolder)
{
    // A program folder's archiver with an .exe name must be a real program.
    return !ZipJob::archiverPath(programFolder).endsWith(QLatin1String(".exe"));
}

} // namespace

QString TestArchiver::scriptUnavailable()
{
    if (!archiverIsScriptable(QStringLiteral(".")))
        return QStringLiteral("the archiver must be a program here, not a script");
    if (QStandardPaths::findExecutable(QStringLiteral("sh")).isEmpty())
        return QStringLiteral("no POSIX shell here for the stand-in archiver");
    return {};
}

bool TestArchiver::writeStandIn(const QString &programFolder)
{
    return QFile::copy(StandInPath, ZipJob::archiverPath(programFolder));
}

QString TestArchiver::recordPath(const QString &programFolder)
{
    return ZipJob::archiverPath(programFolder) + QStringLiteral(".args");
}

bool TestArchiver::placeRealArchiver(const QString &programFolder)
{
    return QFile::copy(ArchiverPath, ZipJob::archiverPath(programFolder));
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
    return unpack(archive);
}

} // namespace grevmir
