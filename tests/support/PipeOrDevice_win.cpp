#include "tests/support/PipeOrDevice.h"

namespace grevmir {

// Windows has no FIFOs in folders and no links to devices.
bool PipeOrDevice::supported()
{
    return false;
}

std::string PipeOrDevice::makeFifo(const std::filesystem::path &)
{
    return "Windows file systems hold no FIFOs";
}

std::string PipeOrDevice::linkToEndlessDevice(const std::filesystem::path &)
{
    return "Windows has no links to devices";
}

std::string PipeOrDevice::linkToEmptyDevice(const std::filesystem::path &)
{
    return "Windows has no links to devices";
}

std::filesystem::path PipeOrDevice::nullDevice()
{
    return L"NUL";
}

std::filesystem::path PipeOrDevice::endlessDevice()
{
    return {};
}

} // namespace grevmir
