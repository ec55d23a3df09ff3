#pragma once

#include <QString>

#include <system_error>

namespace grevmir {

// The platform's description of an error, as the failure box shows it. Each system has codes of
// its own: Windows reports a missing file and a missing folder apart, and a name that Linux
// calls an invalid argument is an invalid name there.
class SystemText
{
public:
    // What the system says when a file action fails with error.
    static QString of(std::errc error);
    // What it says when a folder to be opened does not exist.
    static QString ofMissingFolder();

private:
    // The system's own code for error, as the platform layer passes it on.
    static std::error_code systemError(std::errc error);
    static std::error_code missingFolderError();
    static QString textOf(const std::error_code &error);
};

} // namespace grevmir
