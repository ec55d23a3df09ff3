#include "Trash.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace grevmir {

namespace {

namespace fs = std::filesystem;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// The home trash: $XDG_DATA_HOME/Trash, by default ~/.local/share/Trash.
fs::path homeTrash()
{
    if (const char *data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "Trash";
    if (const char *home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".local/share/Trash";
    return {};
}

// The top folder of the file system that holds folder: the last folder upwards on its device.
fs::path topFolder(fs::path folder, dev_t device)
{
    while (folder.has_relative_path()) {
        struct stat info;
        const fs::path parent = folder.parent_path();
        if (::stat(parent.c_str(), &info) != 0 || info.st_dev != device)
            break;
        folder = parent;
    }
    return folder;
}

bool makeFolder(const fs::path &folder, mode_t mode)
{
    if (::mkdir(folder.c_str(), mode) == 0)
        return true;
    struct stat info;
    return errno == EEXIST && ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A trash folder with its files/ and info/, made where missing; on a device other than
// device's it is of no use, since the file is moved there by renaming.
bool prepareTrash(const fs::path &trash, dev_t device, bool makeParents)
{
    if (trash.empty())
        return false;
    if (makeParents) {
        std::error_code ignored;
        fs::create_directories(trash.parent_path(), ignored);
    }
    if (!makeFolder(trash, 0700) || !makeFolder(trash / "files", 0700) ||
        !makeFolder(trash / "info", 0700))
        return false;
    struct stat info;
    return ::stat(trash.c_str(), &info) == 0 && info.st_dev == device;
}

// The trash for a file on device: the home trash when it lies there, else the file system's
// own: $top/.Trash/$uid where an administrator made $top/.Trash (sticky, no link), else
// $top/.Trash-$uid.
fs::path trashFor(const fs::path &file, dev_t device)
{
    const fs::path home = homeTrash();
    struct stat info;
    if (!home.empty()) {
        if (::stat(home.parent_path().c_str(), &info) == 0) {
            if (info.st_dev == device)
                return prepareTrash(home, device, false) ? home : fs::path();
        } else if (errno == ENOENT && prepareTrash(home, device, true)) {
            // No data folder yet; it is made, and serves where it lies on the same device.
            return home;
        }
    }
    const fs::path top = topFolder(file.parent_path(), device);
    const std::string uid = std::to_string(::getuid());
    const fs::path shared = top / ".Trash";
    if (::lstat(shared.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) &&
        prepareTrash(shared / uid, device, false))
        return shared / uid;
    const fs::path own = top / (".Trash-" + uid);
    return prepareTrash(own, device, false) ? own : fs::path();
}

// Path= of a .trashinfo file: the bytes, with all but the unreserved ones and "/" as %XX.
std::string percentEncoded(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : bytes) {
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                           byte == '.' || byte == '~' || byte == '/';
        if (plain) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0xF];
        }
    }
    return encoded;
}

std::string deletionDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

bool writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

TrashResult moveToTrash(const fs::path &path, std::error_code &error)
{
    error.clear();
    std::error_code absoluteError;
    const fs::path file = fs::absolute(path, absoluteError).lexically_normal();
    struct stat info;
    if (absoluteError || ::lstat(file.c_str(), &info) != 0) {
        error = absoluteError ? absoluteError : lastError();
        return TrashResult::Failed;
    }
    const fs::path trash = trashFor(file, info.st_dev);
    if (trash.empty())
        return TrashResult::NoTrash;

    // The info file is made first and exclusively: it reserves the name in the trash.
    const std::string name = file.filename().native();
    const std::string content = "[Trash Info]\nPath=" + percentEncoded(file.native()) +
                                "\nDeletionDate=" + deletionDate() + "\n";
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const std::string trashed = attempt == 1 ? name : name + "." + std::to_string(attempt);
        const fs::path infoFile = trash / "info" / (trashed + ".trashinfo");
        const int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return TrashResult::NoTrash;
        }
        const bool written = writeAll(fd, content);
        const bool closed = ::close(fd) == 0;
        const fs::path target = trash / "files" / trashed;
        // A file left in the trash without its info file is not replaced either.
        struct stat existing;
        if (written && closed && ::lstat(target.c_str(), &existing) == 0) {
            ::unlink(infoFile.c_str());
            continue;
        }
        if (!written || !closed) {
            error = lastError();
            ::unlink(infoFile.c_str());
            return TrashResult::Failed;
        }
        if (::rename(file.c_str(), target.c_str()) != 0) {
            error = lastError();
            ::unlink(infoFile.c_str());
            return TrashResult::Failed;
        }
        return TrashResult::Trashed;
    }
    return TrashResult::NoTrash;
}

} // namespace grevmir
