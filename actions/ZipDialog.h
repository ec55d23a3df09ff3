#pragma once

#include "FileNameDialog.h"

class ArchiverLauncher;

// frmZip: a non-modal tool window that packs the selected save with the archiver in the
// program's folder.
class ZipDialog : public FileNameDialog
{
    Q_OBJECT

public:
    explicit ZipDialog(const QString &programFolder, QWidget *parent = nullptr);

    // Fills txtFile with fileName and txtZip with the name proposed for description (or for
    // fileName, where the description gives none), then shows the dialog in front. file is the
    // save as the file system names it (the name as spelt when empty).
    void openFor(const QString &fileName, const QString &description,
                 const std::filesystem::path &file = {});

signals:
    // An archiver started by OK has written the archive at archivePath.
    void archiveWritten(const QString &archivePath);
    // An archiver started by OK failed later on; message says why.
    void archiverFailed(const QString &message);

protected:
    QString act() override;

private:
    ArchiverLauncher *m_launcher = nullptr;
};
