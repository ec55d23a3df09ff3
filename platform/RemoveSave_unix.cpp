/*
 * Judges from a file's mode bits whether it may be removed, and unlinks it. refusal combines stat
 * with writeProtected, which needs inGroup to choose the permission class. deleteFile checks none
 * of this itself, so refusal has to run before it.
 */
#include "platform/RemoveSave.h"

#include "platform/LastError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace grevmir::fileRemoval {

namespace {

bool inGroup(gid_t group)
{
    // getgroups need not list the effective group, so that one is compared separately.
    if (getegid() == group)
        return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int filled = getgroups(count, groups.data());
    for (int i = 0; i < filled; ++i) {
        if (groups[static_cast<std::size_t>(i)] == group)
            return true;
    }
    return false;
}

// Mirrors the read-only attribute through the mode bits: access() would let root pass.
bool writeProtected(const struct stat &info)
{
    const uid_t user = geteuid();
    // Root is refused only where no class may write: 0444 is kept, 0464 may go.
    if (user == 0)
        return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    // The first class that matches decides alone: the owner of a 0464 file is refused although its
    // group may write.
    if (user == info.st_uid)
        return (info.st_mode & S_IWUSR) == 0;
    if (inGroup(info.st_gid))
        return (info.st_mode & S_IWGRP) == 0;
    return (info.st_mode & S_IWOTH) == 0;
}

} // namespace

std::error_code refusal(const std::filesystem::path &path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return lastError();
    // unlink() would refuse a folder; the trash would take it.
    if (S_ISDIR(info.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (writeProtected(info))
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

std::error_code deleteFile(const std::filesystem::path &path)
{
    if (unlink(path.c_str()) != 0)
        return lastError();
    return {};
}

} // namespace grevmir::fileRemoval
