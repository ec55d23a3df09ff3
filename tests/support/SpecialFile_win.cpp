#include "tests/support/SpecialFile.h"

namespace grevmir {

// Windows has no FIFOs in folders and no links to devices.
bool SpecialFile::supported()
{
    return false;
}

std::string SpecialFile::makeFifo(const std::filesystem::path &)
{
    return "Windows file systems hold no FIFOs";
}

std::string SpecialFile::linkToEndlessDevice(const std::filesystem::path &)
{
    return "Windows has no links to devices";
}

std::string SpecialFile::linkToEmptyDevice(const std::filesystem::path &)
{
    return "Windows has no links to devices";
}

std::filesystem::path SpecialFile::nullDevice()
{
    return L"NUL";
}

std::filesystem::path SpecialFile::endlessDevice()
{
    return {};
}

} // namespace grevmir
