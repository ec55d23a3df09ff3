/*
 * Replaces a file's contents by way of a new file: the bytes go into a temporary file beside the
 * target, are flushed to the disk, and only then does a rename put that file in the target's
 * place. A failure before the rename leaves the target as it was, and the temporary file is
 * removed. Windows and the other systems take the same steps through their own calls.
 */
#include "FileReplacer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// A name beside the target that no other writer picks at the same moment.
QString temporaryName(const QString &path)
{
    // Same folder, hence the same file system, which the rename needs. The number becomes eight
    // hex digits, 255 giving ".000000ff.tmp"; arg works on the ending alone, so a "%1" inside path
    // stays untouched.
    return path + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                QLatin1Char('0'));
}

// Limits the tries when the random names are already taken.
constexpr int Attempts = 32;

#ifdef _WIN32

std::error_code lastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

std::error_code writeAll(HANDLE file, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        // At most 1 MiB at a time, so the count fits a DWORD: 2.5 MiB go out as 1, 1 and 0.5.
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.constData() + done, chunk, &written, nullptr))
            return lastError();
        done += written;
    }
    if (!FlushFileBuffers(file))
        return lastError();
    return {};
}

std::error_code replaceFile(const QString &path, const QByteArray &bytes)
{
    const std::wstring target = QDir::toNativeSeparators(path).toStdWString();
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < Attempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = QDir::toNativeSeparators(temporaryName(path)).toStdWString();
        // CREATE_NEW never opens an existing file, so a taken name leads to another try and any
        // other error ends the search.
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return lastError();
    }
    if (file == INVALID_HANDLE_VALUE)
        return lastError();

    std::error_code error = writeAll(file, bytes);
    // Closed before the move, because the handle shares access with nobody and would block it. An
    // earlier write error is kept over a close error.
    if (!CloseHandle(file) && !error)
        error = lastError();
    if (!error && !MoveFileExW(temp.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = lastError();
    // The error was saved above, so this call cannot overwrite it.
    if (error)
        DeleteFileW(temp.c_str());
    return error;
}

#else

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0) {
            // A signal came before anything was written; done is unchanged and the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            return lastError();
        }
        // write may take fewer bytes than offered; the loop goes on behind them.
        done += written;
    }
    // The new file must be on the disk before it replaces the old one.
    if (::fsync(fd) != 0)
        return lastError();
    return {};
}

std::error_code replaceFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < Attempts && fd < 0; ++attempt) {
        temp = QFile::encodeName(temporaryName(path));
        // 0666 lets the umask decide, as for any file the user creates.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return lastError();
    }
    if (fd < 0)
        return lastError();

    std::error_code error = writeAll(fd, bytes);
    // close can report a late write error, which must stop the rename.
    if (::close(fd) != 0 && !error)
        error = lastError();
    if (!error && ::rename(temp.constData(), target.constData()) != 0)
        error = lastError();
    if (error)
        ::unlink(temp.constData());
    return error;
}

#endif

} // namespace

// Empty bytes are valid and leave an empty file at path.
std::error_code FileReplacer::replace(const QString &path, const QByteArray &bytes)
{
    return replaceFile(path, bytes);
}
