#pragma once

#include <QDialog>

class FileListAccess;
class QLabel;
class QLineEdit;
class QPushButton;

// frmZip: a non-modal tool window that packs the selected save with the archiver in the
// program's folder.
class ZipDialog : public QDialog
{
    Q_OBJECT

public:
    ZipDialog(FileListAccess &files, const QString &programFolder, QWidget *parent = nullptr);

    // Fills txtFile with fileName and txtZip with the name proposed for description, then shows
    // the dialog in front.
    void openFor(const QString &fileName, const QString &description);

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
    QString m_programFolder;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLineEdit *m_txtFile = nullptr;
    QLineEdit *m_txtZip = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};
