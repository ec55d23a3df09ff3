#pragma once

#include "FileNameDialog.h"

#include <optional>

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
    // An archiver started by OK waits while another one writes into the folder of archivePath.
    void archiverWaiting(const QString &archivePath);
    // An archiver started by OK has written the archive at archivePath, which holds saves
    // saves by the archiver's report; none where it reported none.
    void archiveWritten(const QString &archivePath, std::optional<qsizetype> saves);
    // An archiver started by OK failed later on; message says why.
    void archiverFailed(const QString &message, const QString &archivePath);

protected:
    QString act() override;

private:
    ArchiverLauncher *m_launcher = nullptr;
};
