#pragma once

#include "FileListAccess.h"

#include <QWidget>

// frmGrvSavAnz: the drive, folder and file lists on the left, the selected save's summary and the
// four buttons on the right.
class MainWindow : public QWidget, public FileListAccess
{
    Q_OBJECT

public:
    // programFolder holds Maps.txt and the archiver.
    explicit MainWindow(const QString &programFolder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // FileListAccess
    QString fileListFolder() const override;
    QString selectedFileName() const override;
    QString descriptionText() const override;
    void refreshFileList() override;
    void clearSummary() override;

    // The folder Dir1 has open; it is what the program stores at exit.
    QString folderListFolder() const;
    // Opens path in Dir1 (File1 follows) without any message; Drive1 stays as it is. False when
    // the folder cannot be opened, leaving the lists as they were.
    bool openFolder(const QString &path);
    // The caption of lblVersion.
    void setVersionText(const QString &text);

signals:
    // cmdEnde was pressed, or Escape anywhere in the window.
    void leaveRequested();

private:
    // Controls and handlers are added as the window is built.
};
