#pragma once

#include "FileNameDialog.h"

// frmRename: a non-modal tool window that renames the selected save.
class RenameDialog : public FileNameDialog
{
    Q_OBJECT

public:
    explicit RenameDialog(QWidget *parent = nullptr);

    // Fills both fields for fileName, which names file (the name as spelt when file is empty),
    // and shows the dialog in front.
    void openFor(const QString &fileName, const std::filesystem::path &file = {});

signals:
    // OK renamed the save at from, which is now at to.
    void saveRenamed(const std::filesystem::path &from, const std::filesystem::path &to);

protected:
    QString act() override;
};
