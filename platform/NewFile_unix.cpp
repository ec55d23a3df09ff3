#include "NewFile.h"

#include "FileHandle.h"
#include "LastError.h"
#include "RenameSave.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace grevmir {

namespace {

constexpr int Attempts = 32;

// A dot name, which no list shows, that no other writer picks at the same moment.
std::string temporaryName()
{
    static std::random_device random;
    return ".grevmir-" + std::to_string(random()) + ".tmp";
}

} // namespace

std::error_code writeNewFile(const std::filesystem::path &folder, const std::filesystem::path &name,
                             std::string_view bytes)
{
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < Attempts && fd < 0; ++attempt) {
        temp = temporaryName();
        // 0666 lets the umask decide, as for any file the user creates.
        fd = ::open((folder / temp).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return lastError();
    }
    if (fd < 0)
        return lastError();

    std::error_code error = fileHandle::writeAllAndSync(fd, bytes);
    if (::close(fd) != 0 && !error)
        error = lastError();
    if (!error)
        error = renameSave(folder, temp, name);
    if (error)
        ::unlink((folder / temp).c_str());
    return error;
}

} // namespace grevmir
