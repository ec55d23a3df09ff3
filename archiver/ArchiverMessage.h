#pragma once

#include "archiver/ArchiveUpdate.h"

#include <filesystem>
#include <string>

namespace grevmir {

// The archiver's German messages, in UTF-8.
class ArchiverMessage
{
public:
    // Why packing save into archive failed, in one line naming the file as it was given.
    static std::string failure(const ArchiveResult &result, const std::filesystem::path &archive,
                               const std::filesystem::path &save);

    // How the archiver is called.
    static std::string usage();
};

} // namespace grevmir
