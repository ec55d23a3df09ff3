/*
 * Carries out file access with POSIX calls on a descriptor that travels as a FileHandle. A handle
 * from a successful openFile must go to closeFile once; after an error there is nothing to close.
 * Reads and writes loop over short transfers and start again when a signal interrupts them.
 * readFully moves the descriptor's own position, while readFullyAt leaves it where it was.
 */
#include "platform/FileHandle.h"

#include "platform/FileRead.h"
#include "platform/LastError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grevmir::fileHandle {

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; a regular file reads as usual.
std::error_code openFile(const std::filesystem::path &path, FileHandle &handle)
{
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return lastError();
    // Set before the checks, so after a refusal it holds the number of a closed descriptor:
    // callers must go by the returned error.
    handle = fd;
    struct stat info;
    std::error_code error;
    // Asks the open descriptor, not the path, so the file judged here is the one read later even
    // if the name changes hands.
    if (::fstat(static_cast<int>(handle), &info) != 0)
        error = lastError();
    else if (S_ISDIR(info.st_mode))
        error = std::make_error_code(std::errc::is_a_directory);
    else if (!S_ISREG(info.st_mode))
        error = notRegularFileError();
    if (error)
        ::close(static_cast<int>(handle));
    return error;
}

void closeFile(FileHandle handle)
{
    ::close(static_cast<int>(handle));
}

std::size_t sizeHint(FileHandle handle)
{
    struct stat info;
    if (::fstat(static_cast<int>(handle), &info) != 0 || info.st_size < 0)
        return 0;
    return static_cast<std::size_t>(info.st_size);
}

std::error_code readFully(FileHandle handle, char *buffer, std::size_t capacity, std::size_t &got)
{
    got = 0;
    while (got < capacity) {
        const std::size_t want = capacity - got;
        const ssize_t n = ::read(static_cast<int>(handle), buffer + got, want);
        // On a failure got still counts the bytes that arrived before it.
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        got += static_cast<std::size_t>(n);
        // A regular file gives less than asked only at its end; asking again would cost a call.
        if (static_cast<std::size_t>(n) < want)
            break;
    }
    return {};
}

std::error_code readFullyAt(FileHandle handle, std::uint64_t offset, char *buffer,
                            std::size_t capacity, std::size_t &got)
{
    got = 0;
    while (got < capacity) {
        // Each round continues behind what has arrived: with offset 100 and 30 bytes read, the
        // next call starts at 130. Only a read of 0 bytes counts as the end here.
        const ssize_t n = ::pread(static_cast<int>(handle), buffer + got, capacity - got,
                                  static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return {};
}

std::error_code writeAll(FileHandle handle, std::string_view bytes)
{
    const int fd = static_cast<int>(handle);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so the rest is offered again from done on.
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        done += static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code writeAllAndSync(FileHandle handle, std::string_view bytes)
{
    if (const std::error_code error = writeAll(handle, bytes))
        return error;
    // write may leave the bytes in the system's cache; fsync waits until they are handed to the
    // disk.
    if (::fsync(static_cast<int>(handle)) != 0)
        return lastError();
    return {};
}

} // namespace grevmir::fileHandle
