#pragma once

#include "actions/FileNameDialog.h"

namespace grevmir {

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

protected:
    // A ZipJob for the archive named in txtZip, in the folder shown at OK.
    FileJob *createJob() override;

private:
    QString m_programFolder;
};

} // namespace grevmir
