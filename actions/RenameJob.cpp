#include "actions/RenameJob.h"

#include "actions/FailureText.h"
#include "platform/RenameSave.h"

namespace grevmir {

RenameJob::RenameJob(const std::filesystem::path &folder, const std::filesystem::path &oldName,
                     const std::filesystem::path &newName, QObject *parent)
    : FileJob(parent), m_folder(folder), m_oldName(oldName), m_newName(newName)
{
}

void RenameJob::start()
{
    Outcome outcome;
    outcome.folder = m_folder;
    if (const std::error_code error = grevmir::renameSave(m_folder, m_oldName, m_newName))
        outcome.failures.push_back({error, FailureText::describe(error)});
    else
        outcome.renamed.emplace_back(m_folder / m_oldName, m_folder / m_newName);
    emit finished(outcome);
}

} // namespace grevmir
