/*
 * Removes one path by the way given to the constructor and turns the resulting error code into an
 * Outcome, all within start, which emits finished before it returns.
 */
#include "actions/DeleteJob.h"

#include "actions/FailureText.h"
#include "platform/RemoveSave.h"

namespace grevmir {

DeleteJob::DeleteJob(const std::filesystem::path &path, const QString &name, Way way,
                     QObject *parent)
    : FileJob(parent), m_path(path), m_name(name), m_way(way)
{
}

void DeleteJob::start()
{
    Outcome outcome;
    outcome.folder = m_path.parent_path();
    const std::error_code error =
        m_way == Way::ToTrash ? grevmir::trashSave(m_path) : grevmir::deleteSaveForGood(m_path);
    // Tested before the general case: DeleteAction looks for this very code and puts this text in
    // front of its second question.
    if (error == grevmir::TrashError::CannotTake)
        outcome.failures.push_back({error, FailureText::trashCannotTake(m_name)});
    else if (error)
        outcome.failures.push_back({error, FailureText::describe(error)});
    else
        outcome.removed.push_back(m_path);
    emit finished(outcome);
}

} // namespace grevmir
