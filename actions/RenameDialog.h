#pragma once

#include <QDialog>

class FileListAccess;
class QLabel;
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

    // Escape and the close box press cmdCancel.
    void reject() override;

private:
    void createLabels();
    void createFields();
    void createButtons();
    void arrangeTabOrder();

    void onOkClicked();
    void onCancelClicked();

    FileListAccess &m_files;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLineEdit *m_txtOldFile = nullptr;
    QLineEdit *m_txtNewFile = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};
