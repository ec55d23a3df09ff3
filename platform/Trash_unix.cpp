#include "platform/Trash.h"

#include "platform/LastError.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace grevmir {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view InfoSuffix = ".trashinfo";
// Names tried in turn before the trash is looked through for the highest number in use, and
// all names tried before giving up; beyond the look, only a race with another program that
// trashes files of the same name can take a name.
constexpr int FirstAttempts = 8;
constexpr int Attempts = FirstAttempts + 1000;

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

// A folder of the trash, made where missing. A link or another user's folder is not used: what
// the player deletes must not land where someone else can read or remove it.
std::error_code makeOwnFolder(const fs::path &folder)
{
    if (::mkdir(folder.c_str(), 0700) == 0)
        return {};
    if (errno != EEXIST)
        return lastError();
    struct stat info;
    if (::lstat(folder.c_str(), &info) != 0)
        return lastError();
    if (!S_ISDIR(info.st_mode))
        return std::make_error_code(std::errc::not_a_directory);
    if (info.st_uid != ::geteuid())
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

// A trash folder with its files/ and info/, made where missing; on a device other than
// device's it is of no use, since the file is moved there by renaming.
std::error_code prepareTrash(const fs::path &trash, dev_t device, bool makeParents)
{
    if (makeParents) {
        std::error_code ignored;
        fs::create_directories(trash.parent_path(), ignored);
    }
    for (const fs::path &folder : {trash, trash / "files", trash / "info"}) {
        if (const std::error_code error = makeOwnFolder(folder))
            return error;
    }
    struct stat info;
    if (::stat(trash.c_str(), &info) != 0)
        return lastError();
    if (info.st_dev != device)
        return std::make_error_code(std::errc::cross_device_link);
    return {};
}

// The trash for a file on device: the home trash when it lies there, else the file system's
// own: $top/.Trash/$uid where an administrator made $top/.Trash (sticky, no link), else
// $top/.Trash-$uid. Empty, and error why, when there is none that can be used.
fs::path trashFor(const fs::path &file, dev_t device, std::error_code &error)
{
    const fs::path home = homeTrash();
    struct stat info;
    if (!home.empty()) {
        if (::stat(home.parent_path().c_str(), &info) == 0) {
            if (info.st_dev == device) {
                error = prepareTrash(home, device, false);
                return error ? fs::path() : home;
            }
        } else if (errno == ENOENT && !prepareTrash(home, device, true)) {
            // No data folder yet; it is made, and serves where it lies on the same device.
            return home;
        }
    }
    const fs::path top = topFolder(file.parent_path(), device);
    const std::string uid = std::to_string(::getuid());
    const fs::path shared = top / ".Trash";
    if (::lstat(shared.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) &&
        !prepareTrash(shared / uid, device, false))
        return shared / uid;
    const fs::path own = top / (".Trash-" + uid);
    error = prepareTrash(own, device, false);
    return error ? fs::path() : own;
}

// The names a file can have in the trash: its own, then with a number in front of its
// extension ("Runde 1.2.sav"), so that the trash still shows what kind of file it is. Where a
// name and its ".trashinfo" would not fit the file system's limit, the part in front is cut, at
// the start of a character.
class TrashNames
{
public:
    TrashNames(const std::string &name, const fs::path &infoFolder)
    {
        const long nameMax = ::pathconf(infoFolder.c_str(), _PC_NAME_MAX);
        const std::size_t longest = nameMax > 0 ? static_cast<std::size_t>(nameMax) : NAME_MAX;
        m_limit = longest > InfoSuffix.size() ? longest - InfoSuffix.size() : 0;
        const std::size_t dot = name.rfind('.');
        // A dot name has no extension, and an extension that leaves no room for the rest is none.
        if (dot != std::string::npos && dot > 0 && name.size() - dot <= m_limit / 2) {
            m_stem = name.substr(0, dot);
            m_extension = name.substr(dot);
        } else {
            m_stem = name;
        }
    }

    std::string numbered(std::uint64_t number) const
    {
        const std::string suffix =
            (number <= 1 ? std::string() : "." + std::to_string(number)) + m_extension;
        const std::size_t room = m_limit > suffix.size() ? m_limit - suffix.size() : 0;
        std::string stem = m_stem;
        if (stem.size() > room) {
            stem.resize(room);
            while (!stem.empty() &&
                   (static_cast<unsigned char>(m_stem[stem.size()]) & 0xC0) == 0x80)
                stem.pop_back();
        }
        return stem + suffix;
    }

    // The number of a name of this file's ("stem.N.ext", the stem maybe cut); 0 for any other.
    std::uint64_t numberOf(std::string_view name) const
    {
        if (name.size() < m_extension.size() ||
            name.substr(name.size() - m_extension.size()) != m_extension)
            return 0;
        name.remove_suffix(m_extension.size());
        const std::size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || dot > m_stem.size() ||
            m_stem.compare(0, dot, name.substr(0, dot)) != 0)
            return 0;
        const std::string_view digits = name.substr(dot + 1);
        std::uint64_t number = 0;
        const auto [end, failure] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (failure != std::errc() || end != digits.data() + digits.size())
            return 0;
        return number;
    }

private:
    std::string m_stem;
    std::string m_extension;
    std::size_t m_limit = 0;
};

// The highest number that names of this file's bear in the trash, in its records or its files.
std::uint64_t highestNumber(const fs::path &trash, const TrashNames &names)
{
    std::uint64_t highest = 1;
    for (const bool records : {true, false}) {
        DIR *folder = ::opendir((trash / (records ? "info" : "files")).c_str());
        if (!folder)
            continue;
        while (const dirent *entry = ::readdir(folder)) {
            std::string_view name = entry->d_name;
            if (records) {
                if (name.size() <= InfoSuffix.size() ||
                    name.substr(name.size() - InfoSuffix.size()) != InfoSuffix)
                    continue;
                name.remove_suffix(InfoSuffix.size());
            }
            highest = std::max(highest, names.numberOf(name));
        }
        ::closedir(folder);
    }
    return highest;
}

// Why unlinking the file would fail, judged by its folder: then deleting it for good is no way
// out either, and that is what the player must hear.
std::error_code removalBlocked(const fs::path &file, const struct stat &fileInfo)
{
    const fs::path folder = file.parent_path();
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return lastError();
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0)
        return lastError();
    // In a sticky folder only the owners of the file and of the folder may remove it.
    const uid_t user = ::geteuid();
    if ((info.st_mode & S_ISVTX) && user != 0 && user != info.st_uid && user != fileInfo.st_uid)
        return std::make_error_code(std::errc::operation_not_permitted);
    return {};
}

// The trash did not take the file: the trash is at fault, unless the file itself is gone or
// could not be removed at all.
std::error_code cannotTake(const fs::path &file)
{
    struct stat info;
    if (::lstat(file.c_str(), &info) != 0)
        return lastError();
    if (const std::error_code blocked = removalBlocked(file, info))
        return blocked;
    return TrashError::CannotTake;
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

std::error_code writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        if (n == 0)
            return std::make_error_code(std::errc::io_error);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

} // namespace

std::error_code moveToTrash(const fs::path &path)
{
    std::error_code error;
    std::error_code absoluteError;
    const fs::path file = fs::absolute(path, absoluteError).lexically_normal();
    struct stat info;
    if (absoluteError || ::lstat(file.c_str(), &info) != 0) {
        error = absoluteError ? absoluteError : lastError();
        return error;
    }
    const fs::path trash = trashFor(file, info.st_dev, error);
    if (trash.empty())
        return cannotTake(file);

    // The info file is made first and exclusively: it reserves the name in the trash.
    const TrashNames names(file.filename().native(), trash / "info");
    const std::string content = "[Trash Info]\nPath=" + percentEncoded(file.native()) +
                                "\nDeletionDate=" + deletionDate() + "\n";
    std::uint64_t number = 1;
    for (int attempt = 0; attempt < Attempts; ++attempt, ++number) {
        if (attempt == FirstAttempts)
            number = std::max(number, highestNumber(trash, names) + 1);
        const std::string trashed = names.numbered(number);
        const fs::path infoFile = trash / "info" / (trashed + std::string(InfoSuffix));
        const int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return cannotTake(file);
        }
        error = writeAll(fd, content);
        if (::close(fd) != 0 && !error)
            error = lastError();
        if (error) {
            ::unlink(infoFile.c_str());
            return cannotTake(file);
        }
        // A file left in the trash without its info file is not replaced either.
        const fs::path target = trash / "files" / trashed;
        struct stat existing;
        if (::lstat(target.c_str(), &existing) == 0) {
            ::unlink(infoFile.c_str());
            continue;
        }
        if (::rename(file.c_str(), target.c_str()) != 0) {
            ::unlink(infoFile.c_str());
            return cannotTake(file);
        }
        return {};
    }
    return cannotTake(file);
}

} // namespace grevmir
