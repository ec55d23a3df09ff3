#include "NewFile.h"

#include "FileRead.h"

#include <string>

namespace grevmir {

NewFileCopy copyToNewFile(const std::filesystem::path &source, const std::filesystem::path &folder,
                          std::size_t limit)
{
    NewFileCopy copy;
    std::string bytes;
    // One byte beyond the limit tells a file that is too large.
    if ((copy.readError = readFileUpTo(source, limit + 1, bytes)))
        return copy;
    if (bytes.size() > limit) {
        copy.readError = std::make_error_code(std::errc::file_too_large);
        return copy;
    }
    copy.writeError = writeNewFile(folder, source.filename(), bytes);
    return copy;
}

} // namespace grevmir
