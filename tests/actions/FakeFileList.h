#pragma once

#include "FileListAccess.h"
#include "NativePath.h"

#include <QString>

// The main window as the actions see it, with the calls they make counted.
class FakeFileList : public FileListAccess
{
public:
    QString fileListFolder() const override { return folder; }
    QString selectedFileName() const override { return selected; }
    // The selected name as spelt, unless a test gives the file system's bytes.
    std::filesystem::path selectedFile() const override
    {
        if (selected.isEmpty())
            return {};
        return selectedBytes.empty() ? nativePath(selected) : selectedBytes;
    }
    QString descriptionText() const override { return description; }
    void refreshFileList() override
    {
        ++refreshes;
        selected.clear();
    }
    void clearSummary() override
    {
        ++clears;
        description.clear();
    }

    QString folder;
    QString selected;
    std::filesystem::path selectedBytes;
    QString description;
    int refreshes = 0;
    int clears = 0;
};
