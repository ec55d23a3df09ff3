#include "platform/FileRead.h"

#include "platform/FileHandle.h"

#include <algorithm>

namespace grevmir {

using fileHandle::FileHandle;

namespace {

class FileReadCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "grevmir.file"; }
    std::string message(int) const override { return "not a regular file"; }
};

// What a file with no known size is read in; a Maps.txt of 100 pairs fits.
constexpr std::size_t FirstChunk = 16 * 1024;

} // namespace

std::error_code notRegularFileError()
{
    static const FileReadCategory category;
    return {1, category};
}

std::error_code readFileStart(const std::filesystem::path &path, char *buffer, std::size_t capacity,
                              std::size_t &got)
{
    got = 0;
    FileHandle handle{};
    if (const auto error = fileHandle::openFile(path, handle))
        return error;
    const auto error = fileHandle::readFully(handle, buffer, capacity, got);
    fileHandle::closeFile(handle);
    return error;
}

std::error_code readFileUpTo(const std::filesystem::path &path, std::size_t limit, std::string &out)
{
    out.clear();
    FileHandle handle{};
    if (const auto error = fileHandle::openFile(path, handle))
        return error;

    // One byte more than the known size, so that the first read already meets the end.
    const std::size_t hint = fileHandle::sizeHint(handle);
    std::size_t capacity = std::min(limit, hint > 0 ? hint + 1 : FirstChunk);
    std::size_t total = 0;
    std::error_code error;
    for (;;) {
        out.resize(capacity);
        std::size_t got = 0;
        error = fileHandle::readFully(handle, out.data() + total, capacity - total, got);
        total += got;
        if (error || total < capacity || capacity == limit)
            break;
        // The file grew while it was read, or its size was unknown.
        capacity = capacity > limit / 2 ? limit : capacity * 2;
    }
    fileHandle::closeFile(handle);
    // On a failure part-way what came before it is still handed back.
    out.resize(total);
    return error;
}

std::error_code readWholeFile(const std::filesystem::path &path, std::size_t limit,
                              std::string &out)
{
    // One byte beyond the limit tells a file that is too large.
    if (const std::error_code error = readFileUpTo(path, limit + 1, out))
        return error;
    if (out.size() > limit) {
        out.clear();
        return std::make_error_code(std::errc::file_too_large);
    }
    return {};
}

} // namespace grevmir
