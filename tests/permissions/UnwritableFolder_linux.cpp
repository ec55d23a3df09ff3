#include "tests/permissions/UnwritableFolder.h"

#include "tests/permissions/PermissionsHold.h"

#include <system_error>

namespace grevmir {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms WriteBits =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

} // namespace

UnwritableFolder::UnwritableFolder(const fs::path &folder)
    : m_folder(folder), m_hold(std::make_unique<PermissionsHold>())
{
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
    if (m_taken) {
        std::error_code ignored;
        fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add, ignored);
        m_taken = false;
    }
    m_hold.reset();
}

} // namespace grevmir
