#include "FileReplace.h"

#include "FileHandle.h"
#include "LastError.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace grevmir {

namespace {

constexpr int Attempts = 32;

// A name beside the target that no other writer picks at the same moment.
std::string temporaryName(const std::filesystem::path &path)
{
    static std::random_device random;
    return path.native() + "." + std::to_string(random()) + ".tmp";
}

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
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < Attempts && fd < 0; ++attempt) {
        temp = temporaryName(path);
        // 0666 lets the umask decide, as for any file the user creates.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno == EACCES || errno == EPERM)) {
            // A folder that takes no new file, where the file itself may still be written.
            const std::error_code refused = lastError();
            return writeInPlace(path, bytes) ? refused : std::error_code();
        }
        if (fd < 0 && errno != EEXIST)
            return lastError();
    }
    if (fd < 0)
        return lastError();

    std::error_code error = fileHandle::writeAllAndSync(fd, bytes);
    if (::close(fd) != 0 && !error)
        error = lastError();
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0)
        error = lastError();
    if (error)
        ::unlink(temp.c_str());
    return error;
}

} // namespace grevmir
