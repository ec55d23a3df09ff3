/*
 * Builds a stamp from size and modification time in nanoseconds, links followed; a failed stat
 * gives the default stamp.
 */
#include "platform/FileStamp.h"

#include <sys/stat.h>

namespace grevmir {

FileStamp fileStamp(const std::filesystem::path &path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {true, static_cast<std::uintmax_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

} // namespace grevmir
