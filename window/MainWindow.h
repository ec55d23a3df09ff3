#pragma once

#include "FileJob.h"
#include "FileStamp.h"
#include "Volumes.h"

#include <QList>
#include <QPixmap>
#include <QUrl>

#include <QWidget>
#include <filesystem>
#include <future>
#include <string_view>
#include <vector>

class ArchiveNotice;
class DeleteAction;
class DriveList;
class DropJob;
class FileList;
class FileNameDialog;
class FolderList;
class FolderWatch;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class RenameDialog;
class ZipDialog;
namespace grevmir {
struct SaveRecord;
}

// frmGrvSavAnz: the drive, folder and file lists on the left, the selected save's summary and the
// four buttons on the right.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // programFolder holds Maps.txt and the archiver. The lists open firstFolder when it can be
    // read, else the folder the program was started in; Drive1 shows the start folder's volume.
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

signals:
    // cmdEnde was pressed, or Escape anywhere in the window.
    void leaveRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Saves and archives dropped from a mail program or a file manager come into the open folder.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Once the window has been painted.
    void takeWholeIcon();
    void setUpWindow();
    void createTitle();
    void createFileLists(std::future<QList<Volumes::Entry>> &volumes);
    void createSummary();
    void createButtons();
    void createVersionLabel();
    void arrangeTabOrder();
    void connectHandlers();
    QListWidget *createSummaryList(const QString &objectName, QLabel *label, const QRect &geometry);

    void onDrive1Change();
    void onDir1Change();
    void onDir1OpenFailed(const std::error_code &error);
    void onFile1Click();
    void onFile1Menu(const QPoint &at);
    void onOpenFolderClick();
    void onZipClick();
    void onDeleteClick();
    void onRenameClick();
    // The dialog acts in the folder File1 shows when OK is pressed.
    void followFileListFolder(FileNameDialog *dialog);
    void clearSummary();
    void onFolderChanged();
    void watchShownFolder();
    // Reads the shown save again on the program's own account, which never opens a box: a save
    // that reads short or changes while it is read is being written, and is read again once it
    // has settled.
    void rereadShownSave();
    // True when the shown save was read whole and did not change meanwhile.
    bool readShownSaveQuietly();
    void onShownSaveSettling();
    void showSummary(grevmir::SaveRecord record);
    // The lists take their size when they first show lines.
    void fitListFonts();
    void clearSummaryFields();
    // The selected save as the file system names it; empty name when none is selected.
    std::filesystem::path selectedSavePath() const;
    void onEndeClick();
    // After the drop has ended, so that no box holds up the program the files came from.
    void bringInDropped(const QList<QUrl> &urls);
    void onDropEnded(const FileJob::Outcome &outcome);
    // What every job reports: the notice, the lists and the failures follow it.
    void onJobProgress(const FileJob::Progress &progress);
    void onJobFinished(const FileJob::Outcome &outcome);
    // The line at the window's foot, made at its first use.
    ArchiveNotice *notice();

    QString m_programFolder;
    QPixmap m_background;
    bool m_painted = false;

    QLabel *m_label1 = nullptr;
    QLabel *m_lblDatei = nullptr;
    FileList *m_file1 = nullptr;
    FolderList *m_dir1 = nullptr;
    DriveList *m_drive1 = nullptr;
    // A label and a control for each field of the summary, in the summary's order: a list for
    // a list of values, else a read-only field.
    struct SummaryControl
    {
        std::string_view key;
        QLabel *label = nullptr;
        QLineEdit *field = nullptr;
        QListWidget *list = nullptr;
    };
    std::vector<SummaryControl> m_summary;
    bool m_listFontsFitted = false;
    const SummaryControl &summaryControl(std::string_view key) const;
    QPushButton *m_cmdZip = nullptr;
    QPushButton *m_cmdDelete = nullptr;
    QPushButton *m_cmdRename = nullptr;
    QPushButton *m_cmdEnde = nullptr;
    QLabel *m_lblVersion = nullptr;

    // Follows the open folder and the shown save on the disk.
    FolderWatch *m_watch = nullptr;
    // The selected save whose summary is shown or awaited, as it was when it was last read,
    // whether or not that gave a summary; empty when none is followed.
    struct ShownSave
    {
        std::filesystem::path path;
        grevmir::FileStamp file;
        friend bool operator==(const ShownSave &, const ShownSave &) = default;
    };
    static ShownSave stampOf(const std::filesystem::path &path);
    ShownSave m_shownSave;
    // Runs while the shown save is being written; when it runs out and the save has stayed as
    // m_settling was, the save has settled.
    QTimer *m_settle = nullptr;
    ShownSave m_settling;

    // Created at their first use, then only shown and hidden.
    DeleteAction *m_deleteAction = nullptr;
    RenameDialog *m_renameDialog = nullptr;
    ZipDialog *m_zipDialog = nullptr;
    ArchiveNotice *m_notice = nullptr;
    // The drop being brought in; a further drop is refused meanwhile.
    DropJob *m_dropJob = nullptr;
};
