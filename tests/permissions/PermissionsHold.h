#pragma once

#include <filesystem>
#include <string>

namespace grevmir {

// While one lives, the permission bits of files and folders stop the calling thread as they
// stop any user: root, who passes over them, lays down the privileges that let it do so, and
// takes them up again at the end. Windows cannot narrow a folder's permissions through its
// attributes at all.
class PermissionsHold
{
public:
    PermissionsHold();
    ~PermissionsHold();
    PermissionsHold(const PermissionsHold &) = delete;
    PermissionsHold &operator=(const PermissionsHold &) = delete;

    // Empty when a folder without write permission refuses new files to this thread, else why
    // not, for a test to skip with.
    const std::string &unavailable() const { return m_unavailable; }

    // Makes another user the owner of the file or folder at path; empty when done, else why not.
    static std::string giveToAnotherUser(const std::filesystem::path &path);

private:
    std::string m_unavailable;
    bool m_lowered = false;
};

} // namespace grevmir
