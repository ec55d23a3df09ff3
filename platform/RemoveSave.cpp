/*
 * Puts both ways of removing a save behind the same refusal check, so a folder or write-protected
 * file reaches neither trash nor deletion.
 */
#include "RemoveSave.h"

namespace grevmir {

TrashResult trashSave(const std::filesystem::path &path, std::error_code &error)
{
    error = fileRemoval::refusal(path);
    if (error)
        return TrashResult::Failed;
    return moveToTrash(path, error);
}

std::error_code deleteSaveForGood(const std::filesystem::path &path)
{
    if (const std::error_code refused = fileRemoval::refusal(path))
        return refused;
    return fileRemoval::deleteFile(path);
}

} // namespace grevmir
