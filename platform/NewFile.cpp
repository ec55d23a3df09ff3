#include "NewFile.h"

#include "FileRead.h"
#include "NewFileBatch.h"

#include <string>

namespace grevmir {

std::error_code writeNewFile(const std::filesystem::path &folder, const std::filesystem::path &name,
                             std::string_view bytes)
{
    NewFileBatch batch(folder);
    if (const std::error_code error = batch.begin())
        return error;
    if (const std::error_code error = batch.append(bytes))
        return error;
    batch.finish(name);
    return batch.commit().front();
}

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
