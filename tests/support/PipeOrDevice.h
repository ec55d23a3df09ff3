#pragma once

#include <filesystem>
#include <string>

namespace grevmir {

// Files that are no regular file, where the system has them: FIFOs, devices and links to them.
// Where it has none, each maker says why not and the test skips that case.
class PipeOrDevice
{
public:
    // Whether FIFOs and links to devices can be made in a folder.
    static bool supported();

    // Makes a FIFO at path; empty when it was made, else why not.
    static std::string makeFifo(const std::filesystem::path &path);
    // Makes a link at path to an endless device (reading never ends) or an empty one; empty
    // when it was made, else why not.
    static std::string linkToEndlessDevice(const std::filesystem::path &path);
    static std::string linkToEmptyDevice(const std::filesystem::path &path);

    // A device that opens like a file and reads empty: /dev/null, or NUL on Windows.
    static std::filesystem::path nullDevice();
    // A device whose reading never ends: /dev/zero; empty on Windows, where no path names one.
    static std::filesystem::path endlessDevice();
};

} // namespace grevmir
