/*
 * Makes a folder refuse changes in one of two ways and later undoes the one that took hold. As
 * root with StartedPrograms it sets the immutable attribute; otherwise it takes a PermissionsHold
 * and then removes the write bits. m_immutable and m_taken record what succeeded, so restore()
 * undoes only that, and the destructor may call it again without effect.
 */
#include "tests/permissions/UnwritableFolder.h"

#include "tests/permissions/PermissionsHold.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <system_error>
#include <unistd.h>

namespace grevmir {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms WriteBits =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Sets or clears the folder's immutable attribute, as chattr does; empty when done, else why not.
std::string setImmutable(const fs::path &folder, bool immutable)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::string("the folder could not be opened: ") + std::strerror(errno);
    int flags = 0;
    std::string why;
    // FS_IOC_SETFLAGS replaces the whole set, so the present flags are read first and the others
    // survive: 0x80000 becomes 0x80010 when set and 0x80000 again when cleared.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        why = std::string("its attributes could not be read: ") + std::strerror(errno);
    } else {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            why = std::string("it could not be made immutable: ") + std::strerror(errno);
    }
    ::close(fd);
    return why;
}

} // namespace

UnwritableFolder::UnwritableFolder(const fs::path &folder, Reach reach) : m_folder(folder)
{
    if (reach == Reach::StartedPrograms && ::geteuid() == 0) {
        m_unavailable = setImmutable(m_folder, true);
        m_immutable = m_unavailable.empty();
        return;
    }
    // Without the hold, root would still write past the cleared bits, so a hold that is
    // unavailable ends the attempt before the folder is touched.
    m_hold = std::make_unique<PermissionsHold>();
    m_unavailable = m_hold->unavailable();
    if (!m_unavailable.empty())
        return;
    std::error_code error;
    fs::permissions(m_folder, WriteBits, fs::perm_options::remove, error);
    if (error) {
        m_unavailable = "the folder's permissions could not be set: " + error.message();
        return;
    }
    m_taken = true;
}

UnwritableFolder::~UnwritableFolder()
{
    restore();
}

void UnwritableFolder::restore()
{
    if (m_immutable) {
        setImmutable(m_folder, false);
        m_immutable = false;
    }
    if (m_taken) {
        std::error_code ignored;
        fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add, ignored);
        m_taken = false;
    }
    m_hold.reset();
}

} // namespace grevmir
