#include "actions/RenameJob.h"

#include "actions/FailureText.h"
#include "platform/RenameSave.h"
#include "save/ForeignName.h"
#include "save/SaveName.h"

#include <QString>

#include <string_view>

namespace grevmir {

namespace {

// A save is mailed on, often to Windows, where a device name such as "CON.sav" names no file:
// refused on every system, as a dropped save of that name is. Other names that the file list
// would not show are the platform's to refuse.
bool isDeviceName(const std::filesystem::path &name)
{
    try {
        const std::u8string bytes = name.u8string();
        const std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        return isSaveName(text) && foreignNameProblem(text) == NameProblem::Reserved;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

RenameJob::RenameJob(const std::filesystem::path &folder, const std::filesystem::path &oldName,
                     const std::filesystem::path &newName, QObject *parent)
    : FileJob(parent), m_folder(folder), m_oldName(oldName), m_newName(newName)
{
}

void RenameJob::start()
{
    Outcome outcome;
    outcome.folder = m_folder;
    if (isDeviceName(m_newName)) {
        outcome.failures.push_back(
            {std::make_error_code(std::errc::invalid_argument),
             FailureText::reservedName(QString::fromStdU16String(m_newName.u16string()))});
    } else if (const std::error_code error = grevmir::renameSave(m_folder, m_oldName, m_newName))
        outcome.failures.push_back({error, FailureText::describe(error)});
    else
        outcome.renamed.emplace_back(m_folder / m_oldName, m_folder / m_newName);
    emit finished(outcome);
}

} // namespace grevmir
