#include "platform/NewFileBatch.h"

#include "platform/LastError.h"
#include "platform/RenameSave.h"
#include "platform/TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace grevmir {

namespace {

constexpr std::size_t MaxPending = 1024;

int openFolder(const std::filesystem::path &folder)
{
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::error_code linkUnnamed(int fd, const std::filesystem::path &folder, const std::string &name)
{
    // linkat never replaces: a name that is taken gives EEXIST.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const std::string target = (folder / name).native();
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return {};
    if (errno != ENOENT)
        return lastError();
    // Without /proc, the descriptor itself, which needs a privilege that few processes have.
    if (::linkat(fd, "", AT_FDCWD, target.c_str(), AT_EMPTY_PATH) == 0)
        return {};
    return lastError();
}

} // namespace

std::size_t NewFileBatch::capacity()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return MaxPending;
    // Half of them, so that the process keeps handles for everything else.
    return std::clamp<std::size_t>(static_cast<std::size_t>(limit.rlim_cur / 2), 1, MaxPending);
}

std::error_code NewFileBatch::begin()
{
    drop();
    if (m_temporaries == Temporaries::Best) {
        // 0666 lets the umask decide, as for any file the user creates.
        const int fd = ::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_current = File{fd, {}, {}};
            m_open = true;
            return {};
        }
        if (errno != EOPNOTSUPP && errno != EISDIR)
            return lastError();
    }
    TemporaryFile temporary;
    if (const std::error_code error = createTemporaryFile(m_folder, temporary))
        return error;
    m_current = File{temporary.handle, std::move(temporary.path), {}};
    m_open = true;
    return {};
}

void NewFileBatch::close(File &file, bool remove)
{
    ::close(static_cast<int>(file.handle));
    if (remove && !file.temporary.empty())
        ::unlink(file.temporary.c_str());
}

std::vector<std::error_code> NewFileBatch::commit()
{
    std::vector<std::error_code> results(m_files.size());
    if (m_files.empty())
        return results;
    // One flush for the whole file system puts every file's bytes on the disk before any takes
    // its name; a flush per file would cost a journal commit each.
    // A single file is flushed alone, which waits for no other program's writes.
    std::error_code flushed;
    const int first = static_cast<int>(m_files.front().handle);
    if ((m_files.size() == 1 ? ::fdatasync(first) : ::syncfs(first)) != 0)
        flushed = lastError();
    bool linked = false;
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        File &file = m_files[i];
        std::error_code &error = results[i];
        if (flushed)
            error = flushed;
        else if (!isPlainSaveName(file.name))
            error = std::make_error_code(std::errc::invalid_argument);
        else if (file.temporary.empty())
            error = linkUnnamed(static_cast<int>(file.handle), m_folder, file.name.native());
        else
            error = putInPlace(file.temporary, m_folder / file.name, Placing::KeepExisting);
        linked = linked || !error;
        close(file, static_cast<bool>(error));
    }
    m_files.clear();
    // The new names on the disk too. The files have taken them either way: a folder that
    // cannot be flushed leaves them as a rename always did.
    if (linked) {
        const int folder = openFolder(m_folder);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return results;
}

} // namespace grevmir
