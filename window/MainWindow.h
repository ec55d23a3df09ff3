#pragma once

#include "actions/FileJob.h"
#include "actions/MailText.h"
#include "ui/system/Volumes.h"

#include <QList>
#include <QPixmap>
#include <QUrl>

#include <QWidget>
#include <filesystem>
#include <future>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace grevmir {

class ArchiveNotice;
class Commands;
class DeleteAction;
class DriveList;
class DropJob;
class TakenJob;
class FileList;
class FileListMenu;
class FileNameDialog;
class FolderList;
class FolderWatch;
class RenameDialog;
class ShownSaveFollower;
class SummaryView;
class ZipDialog;

// frmGrvSavAnz: the drive, folder and file lists on the left, the selected save's summary and the
// four buttons on the right.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // programFolder holds the archiver, and Maps.txt where ProgramFiles finds it. The lists open
    // firstFolder when it can be read, else the folder the program was started in; Drive1 shows the
    // start folder's volume.
    explicit MainWindow(const QString &programFolder, QWidget *parent = nullptr);
    MainWindow(const QString &programFolder, const QString &firstFolder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The folder File1 shows.
    QString fileListFolder() const;
    // The selected save as File1 lists it; empty when none is selected.
    QString selectedFileName() const;

    // The folder Dir1 has open; it is what the program stores at exit.
    QString folderListFolder() const;
    // Opens path in Dir1 (File1 follows) without any message; Drive1 stays as it is. False when
    // the folder cannot be opened, leaving the lists as they were.
    bool openFolder(const QString &path);
    // The caption of lblVersion.
    void setVersionText(const QString &text);
    // When the player last left with "beenden"; the saves changed since show in bold until
    // selected. None (the first start) marks none.
    void setLastLeaving(std::optional<std::filesystem::file_time_type> leftAt);
    // Opens files (absolute paths) that the program was handed: a save among others of its
    // folder is shown there, selected; a save alone in its folder and an archive are offered to
    // be brought into the open folder, as a drop is; a folder is opened; any other file is
    // reported.
    void openFiles(const std::vector<std::filesystem::path> &files);

signals:
    // cmdEnde was pressed, or Escape anywhere in the window.
    void leaveRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setUpWindow();
    void createTitle();
    void createFileLists(std::future<QList<Volumes::Entry>> &volumes);
    void createSummary();
    void createButtons();
    void createVersionLabel();
    void arrangeTabOrder();
    void connectHandlers();

    void onDrive1Change();
    void onDir1Change();
    void onDir1OpenFailed(const std::error_code &error);
    void onFile1Click();
    void onFile1Menu(const QPoint &at);
    void onOpenFolderClick();
    void onZipClick();
    // Packs the selected save as "Datei zippen" would, then opens a message that carries it on.
    void onMailClick();
    // The archive just written goes on by mail.
    void onMailArchive(const QString &archivePath);
    void startMail(FileJob *job);
    void onMailFinished(const FileJob::Outcome &outcome);
    void onDeleteClick();
    void onRenameClick();
    // The dialog acts in the folder File1 shows when OK is pressed.
    void followFileListFolder(FileNameDialog *dialog);
    void clearSummary();
    void onFolderChanged();
    void watchShownFolder();
    void onEndeClick();
    // Saves and archives dropped from a mail program or a file manager come into the open folder.
    void bringInDropped(const QList<QUrl> &urls);
    void onDropEnded(const FileJob::Outcome &outcome);
    // Asks once what becomes of the dropped saves whose names the folder has already, and
    // starts the job that does it.
    void onDropTaken(const FileJob::Outcome &outcome);
    // What every job reports: the notice, the lists and the failures follow it.
    void onJobProgress(const FileJob::Progress &progress);
    void onJobFinished(const FileJob::Outcome &outcome);
    // The line at the window's foot, made at its first use.
    ArchiveNotice *notice();

    QString m_programFolder;
    QPixmap m_background;

    QLabel *m_label1 = nullptr;
    QLabel *m_lblDatei = nullptr;
    FileList *m_file1 = nullptr;
    FolderList *m_dir1 = nullptr;
    DriveList *m_drive1 = nullptr;
    SummaryView *m_summary = nullptr;
    Commands *m_commands = nullptr;
    QPushButton *m_cmdZip = nullptr;
    QPushButton *m_cmdDelete = nullptr;
    QPushButton *m_cmdRename = nullptr;
    QPushButton *m_cmdEnde = nullptr;
    QLabel *m_lblVersion = nullptr;

    // Follows the open folder and the shown save on the disk.
    FolderWatch *m_watch = nullptr;
    ShownSaveFollower *m_follower = nullptr;

    // Created at their first use, then only shown and hidden.
    DeleteAction *m_deleteAction = nullptr;
    RenameDialog *m_renameDialog = nullptr;
    ZipDialog *m_zipDialog = nullptr;
    FileListMenu *m_menu = nullptr;
    ArchiveNotice *m_notice = nullptr;
    // The summary of the save that the zip dialog was last opened for: its archive's notice
    // mails it on with it.
    MailSummary m_zipSummary;
    // The drop being brought in; a further drop is refused meanwhile.
    DropJob *m_dropJob = nullptr;
    // The drop's saves whose names were taken, being brought in as the player chose.
    TakenJob *m_takenJob = nullptr;
};

} // namespace grevmir
