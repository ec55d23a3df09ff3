#include "tests/actions/StandInMail.h"

#include "ui/system/MapiLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace grevmir {

namespace {

// Made whole while the process is still in the folder it started in: under Wine a build path
// ("/...") names a folder on the current drive, which the tests change.
const QString StandInLibrary =
    QFileInfo(QString::fromUtf8(GREVMIR_STAND_IN_MAPI_PATH)).absoluteFilePath();

std::filesystem::path nativeOf(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

StandInMail::StandInMail(unsigned answer) : m_folder(std::make_unique<QTemporaryDir>())
{
    // Not named mapi32.dll: Wine would load its own library of that name from any path.
    const QString library = filePath(QStringLiteral("stand-in-mapi.dll"));
    if (!m_folder->isValid() || !QFile::copy(StandInLibrary, library))
        return;
    if (answer != 0) {
        QFile file(filePath(QStringLiteral("answer")));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(answer)) <= 0)
            return;
    }
    MapiLibrary::replaceForTests(nativeOf(library));
    m_valid = true;
}

StandInMail::~StandInMail()
{
    release();
    MapiLibrary::replaceForTests({});
}

QString StandInMail::filePath(const QString &name) const
{
    return m_folder->filePath(name);
}

bool StandInMail::isValid() const
{
    return m_valid;
}

bool StandInMail::hasRun() const
{
    return QFile::exists(filePath(QStringLiteral("record")));
}

QMultiMap<QString, QString> StandInMail::fields() const
{
    QFile record(filePath(QStringLiteral("record")));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> words = record.readAll().split('\0');
    QMultiMap<QString, QString> fields;
    // Each name and value ends with a NUL, so the last word is empty. QMultiMap hands out the
    // values of a name last first; they go in from the last.
    for (qsizetype i = words.size() - 3; i >= 0; i -= 2)
        fields.insert(QString::fromUtf8(words[i]), QString::fromUtf8(words[i + 1]));
    return fields;
}

StandInMail::Message StandInMail::received() const
{
    const QMultiMap<QString, QString> got = fields();
    return {got.value(QStringLiteral("subject")), got.value(QStringLiteral("body")),
            got.value(QStringLiteral("file.path")).toStdWString(),
            got.values(QStringLiteral("recipient.address"))};
}

void StandInMail::hold()
{
    QFile(filePath(QStringLiteral("hold"))).open(QIODevice::WriteOnly);
}

void StandInMail::release()
{
    QFile::remove(filePath(QStringLiteral("hold")));
}

QString StandInMail::recipientFor(const QString &address)
{
    return QStringLiteral("SMTP:") + address;
}

NoMailProgram::NoMailProgram() : m_folder(std::make_unique<QTemporaryDir>())
{
    MapiLibrary::replaceForTests(nativeOf(m_folder->filePath(QStringLiteral("missing-mapi.dll"))));
}

NoMailProgram::~NoMailProgram()
{
    MapiLibrary::replaceForTests({});
}

QString NoMailProgram::reason()
{
    return QStringLiteral("Im Systemordner von Windows fehlt mapi32.dll, über die "
                          "E-Mail-Programme erreicht werden.");
}

} // namespace grevmir
