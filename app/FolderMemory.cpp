#include "app/FolderMemory.h"

#include "platform/FileRead.h"
#include "platform/FileReplace.h"
#include "platform/PathText.h"
#include "ui/NativePath.h"

#include <filesystem>
#include <string>

namespace grevmir {

namespace {

// Far above any real path; a huge or endless file is not read whole just to find its first line.
constexpr std::size_t LongestFile = 64 * 1024;

} // namespace

FolderMemory::FolderMemory(const QString &programFolder)
    : m_files(nativePath(programFolder)), m_filePath(m_files.folderMemoryFile())
{
}

QString FolderMemory::read() const
{
    // A FIFO or a device in its place counts as no file at all, and never makes the start wait.
    std::string bytes;
    if (grevmir::readFileUpTo(m_filePath, LongestFile, bytes))
        return {};
    QByteArray line = QByteArray::fromStdString(bytes);
    if (const qsizetype end = line.indexOf('\n'); end >= 0)
        line.truncate(end + 1);
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    // No folder name holds a NUL; what stands before it names some other folder.
    if (line.contains('\0'))
        return {};
    return qtPath(grevmir::pathOfBytes(std::string_view(line.constData(), line.size())));
}

std::error_code FolderMemory::write(const QString &folder) const
{
    // Native separators: on Windows the file shows the folder as the user writes it.
    const std::string bytes = grevmir::pathBytes(nativePath(folder)) + "\r\n";
    if (const std::error_code error = m_files.makeFolderMemoryFolder())
        return error;
    return grevmir::replaceFile(m_filePath, bytes);
}

std::optional<std::filesystem::file_time_type> FolderMemory::lastWritten() const
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_filePath, error))
        return std::nullopt;
    const std::filesystem::file_time_type written =
        std::filesystem::last_write_time(m_filePath, error);
    if (error)
        return std::nullopt;
    return written;
}

} // namespace grevmir
