#include "window/FileList.h"

#include "ui/NativePath.h"
#include "ui/system/FileUrl.h"
#include "window/FileNameModel.h"
#include "window/FolderScan.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace grevmir {

FileList::FileList(const QString &extension, QWidget *parent)
    : QListView(parent), m_extension(extension), m_model(new FileNameModel(this))
{
    setModel(m_model);
    // A long name loses its middle, so that the round at its end stays in view.
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the same height, so a folder of thousands of saves lays out at once.
    setUniformItemSizes(true);
    setLayoutMode(QListView::SinglePass);
    // Dragged out only; what a drag brings in is the main window's.
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileList::onSelectionChanged);
}

QString FileList::folder() const
{
    return m_folder;
}

QString FileList::selectedFileName() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

std::filesystem::path FileList::selectedFile() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? std::filesystem::path() : fileOfRow(selected.first().row());
}

std::filesystem::path FileList::fileOfRow(int row) const
{
    return m_model->fileAt(row).name;
}

std::filesystem::path FileList::selectedFilePath() const
{
    return nativePath(m_folder) / selectedFile();
}

int FileList::rowOf(const std::filesystem::path &name) const
{
    const QList<FolderScan::File> &files = m_model->files();
    // By the bytes alone: names that show alike may differ in them.
    const auto found =
        std::find_if(files.cbegin(), files.cend(), [&name](const FolderScan::File &file) {
            return file.name.native() == name.native();
        });
    return found == files.cend() ? -1 : static_cast<int>(found - files.cbegin());
}

void FileList::showFolder(const FolderScan &scan)
{
    // The scan has kept this list's files only; they are not sorted out again here.
    Q_ASSERT(scan.fileSuffix.compare(m_extension, Qt::CaseInsensitive) == 0);
    const bool otherFolder = scan.folder != m_folder;
    m_folder = scan.folder;
    // Resetting the model drops the selection without raising fileClicked.
    m_model->setFiles(scan.files, nativePath(m_folder));
    setCurrentIndex(QModelIndex());
    scrollToTop();
    if (!m_quiet)
        noteSelection();
    if (otherFolder)
        emit folderShown(m_folder);
}

void FileList::refresh()
{
    // A folder that has gone meanwhile shows empty; the scan keeps its name for the next try.
    showFolder(FolderScan::read(m_folder, m_extension));
}

bool FileList::refreshKeepingSelection()
{
    return showFolderKeepingSelection(FolderScan::read(m_folder, m_extension));
}

bool FileList::showFolderKeepingSelection(const FolderScan &scan)
{
    if (scan.folder == m_folder && scan.files == m_model->files()) {
        // A save rewritten in place may have become new.
        m_model->recheckNew();
        return selectionModel()->hasSelection();
    }
    const std::filesystem::path selected = selectedFile();
    const int scrolled = verticalScrollBar()->value();
    m_quiet = true;
    showFolder(scan);
    verticalScrollBar()->setValue(scrolled);
    const int found = selected.empty() ? -1 : rowOf(selected);
    if (found >= 0)
        selectionModel()->setCurrentIndex(m_model->index(found),
                                          QItemSelectionModel::ClearAndSelect);
    m_quiet = false;
    noteSelection();
    return found >= 0;
}

bool FileList::selectFile(const std::filesystem::path &name)
{
    const int row = rowOf(name);
    if (row < 0)
        return false;
    const QModelIndex index = m_model->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
    return true;
}

void FileList::startDrag(Qt::DropActions)
{
    const std::filesystem::path file = selectedFile();
    if (file.empty())
        return;
    // The file's own URL, which Qt hands to Windows as the shell's file drop: a mail program
    // attaches the save, a file manager copies it.
    auto *data = new QMimeData;
    data->setUrls({fileUrl(nativePath(m_folder) / file)});
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // Copy only, and whatever the target answers the list stays as it is: a model's default
    // drag would remove the row after a move.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void FileList::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex hit = indexAt(event->position().toPoint());
    const bool wasSelected = hit.isValid() && selectionModel()->isSelected(hit);
    QListView::mousePressEvent(event);
    // Only a click on the file selected already; any other change of selection is reported by
    // the selection model.
    if (wasSelected && event->button() == Qt::LeftButton && selectionModel()->isSelected(hit))
        emit fileClicked();
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    // With nothing selected the first arrow key selects the highlighted file rather than
    // jumping past it.
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && !selectionModel()->hasSelection() && m_model->rowCount() > 0) {
        const QModelIndex target = currentIndex().isValid() ? currentIndex() : m_model->index(0);
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void FileList::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    // From the keyboard the menu opens at the highlighted file rather than at the mouse.
    if (event->reason() != QContextMenuEvent::Mouse && currentIndex().isValid())
        emit menuRequested(keyMenuPoint());
    else
        emit menuRequested(event->globalPos());
}

void FileList::askForMenu()
{
    emit menuRequested(keyMenuPoint());
}

QPoint FileList::keyMenuPoint() const
{
    const QModelIndex current = currentIndex();
    return viewport()->mapToGlobal(current.isValid() ? visualRect(current).center() : QPoint());
}

void FileList::setNewSince(std::optional<std::filesystem::file_time_type> leftAt)
{
    m_model->setNewSince(leftAt);
}

bool FileList::isNew(int row) const
{
    return m_model->isNew(row);
}

void FileList::onSelectionChanged()
{
    // Also a selection kept across a new reading: the save was looked at all the same.
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (!selected.isEmpty())
        m_model->markSeen(selected.first().row());
    if (m_quiet)
        return;
    noteSelection();
    if (selectionModel()->hasSelection())
        emit fileClicked();
}

void FileList::noteSelection()
{
    const bool selected = selectionModel()->hasSelection();
    if (selected != m_hadSelection) {
        m_hadSelection = selected;
        emit hasSelectionChanged(selected);
    }
}

} // namespace grevmir
