/*
 * Builds a stamp from a file's size and last write time; a failed query gives the default stamp.
 */
#include "platform/FileStamp.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

FileStamp fileStamp(const std::filesystem::path &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return {};
    // In units of 100 ns.
    const auto written = (static_cast<std::int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                         data.ftLastWriteTime.dwLowDateTime;
    // The high half is widened before the shift: high 1 and low 5 give 4294967301.
    return {true, (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
            written};
}

} // namespace grevmir
