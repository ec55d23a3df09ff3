/*
 * Both ways of removing a save ask fileRemoval::refusal first and return its error, so a refused
 * file reaches neither moveToTrash nor deleteFile.
 */
#include "platform/RemoveSave.h"

namespace grevmir {

std::error_code trashSave(const std::filesystem::path &path)
{
    if (const std::error_code refused = fileRemoval::refusal(path))
        return refused;
    return moveToTrash(path);
}

std::error_code deleteSaveForGood(const std::filesystem::path &path)
{
    if (const std::error_code refused = fileRemoval::refusal(path))
        return refused;
    return fileRemoval::deleteFile(path);
}

} // namespace grevmir
