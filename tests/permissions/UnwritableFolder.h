#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace grevmir {

class PermissionsHold;

// While one lives, a folder refuses this process new entries and the removal or renaming of its
// entries, as a folder without write permission does for an ordinary user: on Linux through its
// permission bits (held against root too), under Wine through the immutable attribute of the
// folder on the Linux side, since Wine runs the tests as root and Windows' read-only attribute
// does not stop anyone. Where neither is possible, unavailable() says why and the folder stays as
// it was.
class UnwritableFolder
{
public:
    enum class Reach {
        // This process's calling thread; as root, through the privileges it lays down.
        ThisThread,
        // The programs this process starts too: a started program gets root's privileges back,
        // so as root on Linux the folder is made immutable instead (CAP_LINUX_IMMUTABLE and a
        // file system that keeps the attribute).
        StartedPrograms,
    };

    explicit UnwritableFolder(const std::filesystem::path &folder, Reach reach = Reach::ThisThread);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    // Empty when the folder refuses changes now, else why not, for a test to skip with.
    const std::string &unavailable() const { return m_unavailable; }
    // Makes the folder writable again.
    void restore();

private:
    std::filesystem::path m_folder;
    std::string m_unavailable;
    bool m_taken = false;
    bool m_immutable = false;
    std::unique_ptr<PermissionsHold> m_hold;
};

} // namespace grevmir
