#include "tests/support/SystemText.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

namespace {

std::error_code windowsError(DWORD code)
{
    return {static_cast<int>(code), std::system_category()};
}

} // namespace

// The codes that the Windows calls of the platform layer give for a file in each situation.
std::error_code SystemText::systemError(std::errc error)
{
    switch (error) {
    case std::errc::no_such_file_or_directory:
        return windowsError(ERROR_FILE_NOT_FOUND);
    case std::errc::file_exists:
        return windowsError(ERROR_ALREADY_EXISTS);
    case std::errc::permission_denied:
        return windowsError(ERROR_ACCESS_DENIED);
    // Windows refuses to delete a folder as a file as it refuses a protected file.
    case std::errc::is_a_directory:
        return windowsError(ERROR_ACCESS_DENIED);
    case std::errc::invalid_argument:
        return windowsError(ERROR_INVALID_NAME);
    default:
        return std::make_error_code(error);
    }
}

std::error_code SystemText::missingFolderError()
{
    return windowsError(ERROR_PATH_NOT_FOUND);
}

} // namespace grevmir
