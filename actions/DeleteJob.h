#pragma once

#include "actions/FileJob.h"

#include <QString>

#include <filesystem>

namespace grevmir {

// Removes a save: into the desktop's trash, or for good. Done at once, as the system removes a
// file in one step. Where the trash cannot take the save, the job fails with
// grevmir::TrashError::CannotTake and leaves the save, so that the player can be asked whether
// it is to go for good.
class DeleteJob : public FileJob
{
    Q_OBJECT

public:
    enum class Way { ToTrash, ForGood };

    // name is the save as the player knows it.
    DeleteJob(const std::filesystem::path &path, const QString &name, Way way,
              QObject *parent = nullptr);

    void start() override;

private:
    std::filesystem::path m_path;
    QString m_name;
    Way m_way;
};

} // namespace grevmir
