/*
 * Writes one file as a batch of one; on an early return the batch's destructor drops the
 * unfinished file.
 */
#include "platform/NewFile.h"

#include "platform/NewFileBatch.h"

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
    // One file was finished, so front() has a result.
    return batch.commit().front();
}

} // namespace grevmir
