#pragma once

#include "actions/FileJob.h"

#include <filesystem>

namespace grevmir {

// Renames a save in its folder, never over another file; done at once, as the system renames in
// one step.
class RenameJob : public FileJob
{
    Q_OBJECT

public:
    // newName is the name as the player typed it, which the rename refuses unless it is a plain
    // save name.
    RenameJob(const std::filesystem::path &folder, const std::filesystem::path &oldName,
              const std::filesystem::path &newName, QObject *parent = nullptr);

    void start() override;

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_oldName;
    std::filesystem::path m_newName;
};

} // namespace grevmir
