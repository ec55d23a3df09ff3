#pragma once

#include "actions/FileNameDialog.h"

namespace grevmir {

// frmRename: a non-modal tool window that renames the selected save.
class RenameDialog : public FileNameDialog
{
    Q_OBJECT

public:
    explicit RenameDialog(QWidget *parent = nullptr);

    // Fills both fields for fileName, which names file (the name as spelt when file is empty),
    // and shows the dialog in front.
    void openFor(const QString &fileName, const std::filesystem::path &file = {});

protected:
    // A RenameJob to the name typed, in the folder shown at OK.
    FileJob *createJob() override;
};

} // namespace grevmir
