#include "FileList.h"

#include "FileNameModel.h"
#include "FileUrl.h"
#include "FolderScan.h"
#include "NativePath.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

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
    const auto foreign = m_foreignNames.find(row);
    if (foreign != m_foreignNames.end())
        return foreign->second;
    return nativePath(m_model->index(row).data().toString());
}

void FileList::listedOf(const FolderScan &scan, QStringList &names,
                        std::unordered_map<int, std::filesystem::path> &foreignNames) const
{
    QList<qsizetype> listed;
    for (qsizetype i = 0; i < scan.files.size(); ++i) {
        if (scan.files.at(i).endsWith(m_extension, Qt::CaseInsensitive))
            listed.append(i);
    }
    std::sort(listed.begin(), listed.end(), [&scan](qsizetype a, qsizetype b) {
        return FolderScan::inListOrder(scan.files.at(a), scan.files.at(b));
    });
    names.reserve(listed.size());
    for (const qsizetype i : listed) {
        if (const auto foreign = scan.foreignNames.find(i); foreign != scan.foreignNames.end())
            foreignNames.emplace(static_cast<int>(names.size()), foreign->second);
        names.append(scan.files.at(i));
    }
}

void FileList::showFolder(const FolderScan &scan)
{
    QStringList names;
    std::unordered_map<int, std::filesystem::path> foreignNames;
    listedOf(scan, names, foreignNames);
    showNames(scan.folder, names, std::move(foreignNames));
}

void FileList::showNames(const QString &folder, const QStringList &names,
                         std::unordered_map<int, std::filesystem::path> foreignNames)
{
    m_foreignNames = std::move(foreignNames);
    const bool otherFolder = folder != m_folder;
    m_folder = folder;
    // Resetting the model drops the selection without raising fileClicked.
    m_model->setStringList(names);
    setCurrentIndex(QModelIndex());
    scrollToTop();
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
    QStringList names;
    std::unordered_map<int, std::filesystem::path> foreignNames;
    listedOf(scan, names, foreignNames);
    if (scan.folder == m_folder && names == m_model->stringList() && foreignNames == m_foreignNames)
        return selectionModel()->hasSelection();
    const QString shown = selectedFileName();
    const std::filesystem::path selected = selectedFile();
    const int scrolled = verticalScrollBar()->value();
    showNames(scan.folder, names, std::move(foreignNames));
    verticalScrollBar()->setValue(scrolled);
    if (selected.empty())
        return false;
    // Names that show alike may differ in their bytes.
    int found = names.indexOf(shown);
    while (found >= 0 && fileOfRow(found) != selected)
        found = names.indexOf(shown, found + 1);
    if (found < 0)
        return false;
    m_quiet = true;
    selectionModel()->setCurrentIndex(m_model->index(found), QItemSelectionModel::ClearAndSelect);
    m_quiet = false;
    return true;
}

bool FileList::selectFile(const std::filesystem::path &name)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (fileOfRow(row) == name) {
            const QModelIndex index = m_model->index(row);
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            scrollTo(index);
            return true;
        }
    }
    return false;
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
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Delete || event->key() == Qt::Key_F2)) {
        event->accept();
        if (event->key() == Qt::Key_Delete)
            emit deletePressed();
        else
            emit renamePressed();
        return;
    }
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
    const QModelIndex current = currentIndex();
    if (event->reason() != QContextMenuEvent::Mouse && current.isValid())
        emit menuRequested(viewport()->mapToGlobal(visualRect(current).center()));
    else
        emit menuRequested(event->globalPos());
}

void FileList::onSelectionChanged()
{
    if (selectionModel()->hasSelection() && !m_quiet)
        emit fileClicked();
}
