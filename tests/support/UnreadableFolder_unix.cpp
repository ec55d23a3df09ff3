#include "tests/support/UnreadableFolder.h"

#include <algorithm>
#include <dirent.h>
#include <iterator>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace grevmir {

// Root reads any folder by two capabilities. They are taken from the effective set of the
// calling thread alone (the one that runs the window and its watcher) and kept in its permitted
// set, so that they can be had back.
struct UnreadableFolder::Privileges
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before[_LINUX_CAPABILITY_U32S_3]{};
    bool lowered = false;

    Privileges()
    {
        if (syscall(SYS_capget, &header, before) != 0)
            return;
        __user_cap_data_struct without[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(before), std::end(before), std::begin(without));
        without[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        lowered = syscall(SYS_capset, &header, without) == 0;
    }
    ~Privileges()
    {
        if (lowered)
            syscall(SYS_capset, &header, before);
    }
    Privileges(const Privileges &) = delete;
    Privileges &operator=(const Privileges &) = delete;
};

namespace {

bool canList(const QString &folder)
{
    DIR *entries = opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return false;
    closedir(entries);
    return true;
}

} // namespace

UnreadableFolder::UnreadableFolder(const QString &folder)
    : m_folder(folder), m_permissions(QFile::permissions(folder))
{
    if (!QFile::setPermissions(folder, QFile::Permissions())) {
        m_unavailable = QStringLiteral("the folder's permissions cannot be changed");
        return;
    }
    m_taken = true;
    if (geteuid() == 0)
        m_privileges = std::make_unique<Privileges>();
    if (canList(folder)) {
        restore();
        m_unavailable = QStringLiteral("this user reads folders whatever their permissions");
    }
}

UnreadableFolder::~UnreadableFolder()
{
    restore();
}

void UnreadableFolder::restore()
{
    if (m_taken)
        QFile::setPermissions(m_folder, m_permissions);
    m_taken = false;
    m_privileges.reset();
}

} // namespace grevmir
