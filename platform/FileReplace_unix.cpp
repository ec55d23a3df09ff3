#include "platform/FileReplace.h"

#include "platform/FileHandle.h"
#include "platform/LastError.h"
#include "platform/TemporaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grevmir {

namespace {

// Overwrites the file itself, then cuts it to its new length: a failure part-way can leave the
// old tail behind the new bytes, never an empty file.
std::error_code writeInPlace(const std::filesystem::path &path, std::string_view bytes)
{
    // Without blocking: a FIFO in the file's place is refused, not waited on.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    struct stat info;
    std::error_code error;
    if (::fstat(fd, &info) != 0)
        error = lastError();
    else if (!S_ISREG(info.st_mode))
        error = std::make_error_code(std::errc::invalid_argument);
    if (!error)
        error = fileHandle::writeAllAndSync(fd, bytes);
    if (!error && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        error = lastError();
    if (!error && ::fsync(fd) != 0)
        error = lastError();
    if (::close(fd) != 0 && !error)
        error = lastError();
    return error;
}

} // namespace

std::error_code replaceFile(const std::filesystem::path &path, std::string_view bytes)
{
    TemporaryFile temporary;
    if (const std::error_code error = createTemporaryFile(path.parent_path(), temporary)) {
        // A folder that takes no new file, where the file itself may still be written.
        if (error.value() == EACCES || error.value() == EPERM)
            return writeInPlace(path, bytes) ? error : std::error_code();
        return error;
    }
    const int fd = static_cast<int>(temporary.handle);
    std::error_code error = fileHandle::writeAllAndSync(fd, bytes);
    if (::close(fd) != 0 && !error)
        error = lastError();
    if (!error)
        error = putInPlace(temporary.path, path, Placing::Replace);
    if (error)
        ::unlink(temporary.path.c_str());
    return error;
}

} // namespace grevmir
