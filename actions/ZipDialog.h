#pragma once

#include "FileNameDialog.h"

// frmZip: a non-modal tool window that packs the selected save with the archiver in the
// program's folder.
class ZipDialog : public FileNameDialog
{
    Q_OBJECT

public:
    ZipDialog(FileListAccess &files, const QString &programFolder, QWidget *parent = nullptr);

    // Fills txtFile with fileName and txtZip with the name proposed for description, then shows
    // the dialog in front.
    void openFor(const QString &fileName, const QString &description);

protected:
    QString act() override;

private:
    QString m_programFolder;
};
