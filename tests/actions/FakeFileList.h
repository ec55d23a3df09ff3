#pragma once

#include "FileListAccess.h"

#include <QString>

// The main window as the actions see it, with the calls they make counted.
class FakeFileList : public FileListAccess
{
public:
    QString fileListFolder() const override { return folder; }
    QString selectedFileName() const override { return selected; }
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
    QString description;
    int refreshes = 0;
    int clears = 0;
};
