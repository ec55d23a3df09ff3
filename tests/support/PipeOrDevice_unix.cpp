/*
 * Makes FIFOs and symbolic links to devices with system calls, and reports a failure as text
 * instead of throwing; both link makers go through link.
 */
#include "tests/support/PipeOrDevice.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace grevmir {

namespace {

std::string link(const std::filesystem::path &target, const std::filesystem::path &path)
{
    std::error_code error;
    // The target comes first. The error_code overload does not throw on failure, such as when path
    // already exists.
    std::filesystem::create_symlink(target, path, error);
    return error ? "no symbolic link here: " + error.message() : std::string();
}

} // namespace

bool PipeOrDevice::supported()
{
    return true;
}

std::string PipeOrDevice::makeFifo(const std::filesystem::path &path)
{
    // The process's umask may take bits away from 0644. An existing path makes the call fail.
    if (::mkfifo(path.c_str(), 0644) != 0)
        return std::string("mkfifo failed: ") + std::strerror(errno);
    return {};
}

std::string PipeOrDevice::linkToEndlessDevice(const std::filesystem::path &path)
{
    return link(endlessDevice(), path);
}

std::string PipeOrDevice::linkToEmptyDevice(const std::filesystem::path &path)
{
    return link(nullDevice(), path);
}

std::filesystem::path PipeOrDevice::nullDevice()
{
    return "/dev/null";
}

std::filesystem::path PipeOrDevice::endlessDevice()
{
    return "/dev/zero";
}

} // namespace grevmir
