#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace grevmir {

// What reading an archive's entries gives where the file is no ZIP archive this reader knows:
// no end record, a directory that lies outside the file or is cut short, one of more than
// MaxZipDirectoryBytes.
std::error_code notZipArchiveError();

inline constexpr std::size_t MaxZipDirectoryBytes = 64u << 20;

// The names of the entries of the ZIP archive at path, in the order of its central directory,
// each as the bytes it is stored under. Only the end record and the central directory are read,
// so a large archive costs no more than its directory; ZIP64 archives are read too. Only a
// regular file is read, as by readFileStart.
std::error_code readZipEntryNames(const std::filesystem::path &path,
                                  std::vector<std::string> &names);

} // namespace grevmir
