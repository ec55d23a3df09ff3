#include "tests/permissions/PermissionsHold.h"

#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace grevmir {

namespace {

// The capabilities that let root read, write and search past the permission bits and act as
// any file's owner.
constexpr unsigned OverrideMask =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

struct Capabilities
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

// The system calls directly: the C library has no wrapper, and libcap is not needed for this.
bool readCapabilities(Capabilities &caps)
{
    return syscall(SYS_capget, &caps.header, caps.data) == 0;
}

bool writeCapabilities(Capabilities &caps)
{
    return syscall(SYS_capset, &caps.header, caps.data) == 0;
}

} // namespace

PermissionsHold::PermissionsHold()
{
    if (geteuid() != 0)
        return;
    // Only the calling thread's effective set changes; the permitted set keeps them for later.
    Capabilities caps;
    if (!readCapabilities(caps)) {
        m_unavailable = std::string("running as root, and capget failed: ") + std::strerror(errno);
        return;
    }
    caps.data[0].effective &= ~OverrideMask;
    if (!writeCapabilities(caps)) {
        m_unavailable = std::string("running as root, and capset failed: ") + std::strerror(errno);
        return;
    }
    m_lowered = true;
}

PermissionsHold::~PermissionsHold()
{
    if (!m_lowered)
        return;
    Capabilities caps;
    if (!readCapabilities(caps))
        return;
    caps.data[0].effective |= caps.data[0].permitted & OverrideMask;
    writeCapabilities(caps);
}

std::string PermissionsHold::giveToAnotherUser(const std::filesystem::path &path)
{
    if (geteuid() != 0)
        return "only root can give a file to another user";
    // The numbers of nobody and nogroup on Debian.
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    if (::chown(path.c_str(), Nobody, NoGroup) != 0)
        return std::string("chown failed: ") + std::strerror(errno);
    return {};
}

} // namespace grevmir
