#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// ZIP archives as any sender's archiver may write them, made with libzip.
class TestZip
{
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // An archive of the entries, names as they are (flagged UTF-8), deflated; false when it
    // could not be written whole.
    static bool write(const std::filesystem::path &path, const Entries &entries);
};
