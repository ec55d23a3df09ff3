#pragma once

#include <QListView>

#include <filesystem>
#include <optional>

namespace grevmir {

class FileNameModel;
class FolderScan;

// File1: the files of a folder whose names end in the list's extension, whatever their case.
// A file becoming selected, by mouse or keyboard, raises fileClicked, and so does a click on the
// file that is selected already. The selected file can be dragged out as the file itself, to be
// copied, never moved.
class FileList : public QListView
{
    Q_OBJECT

public:
    // extension with its dot, e.g. ".sav".
    explicit FileList(const QString &extension, QWidget *parent = nullptr);

    // The folder shown.
    QString folder() const;
    // The selected name as listed; empty when nothing is selected.
    QString selectedFileName() const;
    // The selected name as the file system holds it, byte for byte; empty when nothing is
    // selected.
    std::filesystem::path selectedFile() const;
    // The selected file in its folder, as the file system names both; the folder alone when
    // nothing is selected.
    std::filesystem::path selectedFilePath() const;
    // The name of the file listed in row as the file system holds it.
    std::filesystem::path fileOfRow(int row) const;

    // Shows the files of what was read of a folder with the list's extension; nothing is
    // selected afterwards.
    void showFolder(const FolderScan &scan);
    // Reads the shown folder again; nothing is selected afterwards.
    void refresh();
    // Reads the shown folder again and selects the selected file again, without raising
    // fileClicked; false when nothing was selected or the file is gone.
    bool refreshKeepingSelection();
    // Like refreshKeepingSelection, with what was read of the shown folder again. A list whose
    // names stay the same is left alone, its highlight and scrolling with it.
    bool showFolderKeepingSelection(const FolderScan &scan);
    // Selects the file of that name, as the file system holds it, raising fileClicked; false
    // when it is not listed.
    bool selectFile(const std::filesystem::path &name);
    // Asks for the context menu as a key does: at the highlighted file.
    void askForMenu();
    // When the player last left the program: saves changed after it show in bold until they
    // are selected once; none shows none so.
    void setNewSince(std::optional<std::filesystem::file_time_type> leftAt);
    // Whether the save in row shows as new.
    bool isNew(int row) const;

signals:
    void fileClicked();
    // The list shows another folder than before.
    void folderShown(const QString &folder);
    // A file became selected, or none is any more; showing a folder selects none.
    void hasSelectionChanged(bool selected);
    // The list's context menu is asked for, by mouse or keyboard; at is where it goes on screen.
    void menuRequested(const QPoint &at);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // The row listing the file of that name as the file system holds it; -1 when none does.
    int rowOf(const std::filesystem::path &name) const;
    void onSelectionChanged();
    void noteSelection();
    // Where a menu asked for by a key opens: at the highlighted file, else at the list's corner.
    QPoint keyMenuPoint() const;

    QString m_extension;
    QString m_folder;
    FileNameModel *m_model = nullptr;
    // Set while the list itself selects a file again, which is no player's selection and, when
    // the file is still there, no change.
    bool m_quiet = false;
    bool m_hadSelection = false;
};

} // namespace grevmir
