#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace grevmir {

// Writes a file whole: the bytes go to a new file beside it, which then takes the old file's
// place in one step, so that a failed write never leaves the old file empty or cut. On failure
// returns the system's error, and the file at path is unchanged. Where its folder takes no new
// file but the file itself may be written (a write-protected program folder), the file is
// overwritten in place and then cut to the new length.
std::error_code replaceFile(const std::filesystem::path &path, std::string_view bytes);

} // namespace grevmir
