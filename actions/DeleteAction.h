#pragma once

class FileListAccess;
class QWidget;

// Deleting the selected save after the player confirms it.
class DeleteAction
{
public:
    // Does nothing without a selected save.
    static void run(QWidget *parent, FileListAccess &files);
};
