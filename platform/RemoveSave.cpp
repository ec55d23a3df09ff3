#include "RemoveSave.h"

#include "FileRemoval.h"
#include "Trash.h"

namespace grevmir {

std::error_code removeSave(const std::filesystem::path &path)
{
    if (const std::error_code refused = fileRemoval::refusal(path))
        return refused;
    std::error_code error;
    switch (moveToTrash(path, error)) {
    case TrashResult::Trashed:
        return {};
    case TrashResult::Failed:
        return error;
    case TrashResult::NoTrash:
        break;
    }
    return fileRemoval::deleteFile(path);
}

} // namespace grevmir
