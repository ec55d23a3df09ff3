#pragma once

#include <QString>

#include <filesystem>

// What the file actions need of the main window: its file list folder, the selected save, the
// description shown, and the two things they do to it afterwards.
class FileListAccess
{
public:
    virtual ~FileListAccess() = default;

    // The folder the file list shows, at the moment of the call.
    virtual QString fileListFolder() const = 0;
    // The selected file name as listed (no folder); empty when nothing is selected.
    virtual QString selectedFileName() const = 0;
    // The selected file name as the file system holds it, which a name that is not valid UTF-8
    // does not spell exactly; empty when nothing is selected.
    virtual std::filesystem::path selectedFile() const = 0;
    // The current text of the description field.
    virtual QString descriptionText() const = 0;
    // Reads the file list again from the disk; afterwards nothing is selected.
    virtual void refreshFileList() = 0;
    virtual void clearSummary() = 0;
};
