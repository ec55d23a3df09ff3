#include "FolderMemory.h"

#include "FileReplacer.h"

#include <QDir>
#include <QFile>

namespace {

// Far above any real path; a huge file is not read whole just to find its first line.
constexpr qint64 LongestLine = 64 * 1024;

} // namespace

FolderMemory::FolderMemory(const QString &programFolder)
    : m_filePath(QDir(programFolder).filePath(QStringLiteral("Path.txt")))
{
}

QString FolderMemory::filePath() const
{
    return m_filePath;
}

QString FolderMemory::read() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray line = file.readLine(LongestLine);
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QDir::fromNativeSeparators(QFile::decodeName(line));
}

std::error_code FolderMemory::write(const QString &folder) const
{
    // Native separators: on Windows the file shows the folder as the user writes it.
    const QByteArray bytes = QFile::encodeName(QDir::toNativeSeparators(folder)) + "\r\n";
    return FileReplacer::replace(m_filePath, bytes);
}
