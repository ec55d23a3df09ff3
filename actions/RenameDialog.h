#pragma once

#include <QDialog>

class FileListAccess;
class QLineEdit;
class QPushButton;

// frmRename: a non-modal tool window that renames the selected save.
class RenameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RenameDialog(FileListAccess &files, QWidget *parent = nullptr);

    // Fills both fields for fileName and shows the dialog in front.
    void openFor(const QString &fileName);

private:
    FileListAccess &m_files;
    QLineEdit *m_txtOldFile = nullptr;
    QLineEdit *m_txtNewFile = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};
