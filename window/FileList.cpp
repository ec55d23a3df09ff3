#include "FileList.h"

#include "FileNameModel.h"
#include "FolderScan.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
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
    return selected.isEmpty() ? std::filesystem::path() : m_names.at(selected.first().row());
}

QStringList FileList::fileNames() const
{
    return m_model->stringList();
}

void FileList::showFolder(const FolderScan &scan)
{
    QList<const ListedFile *> listed;
    for (const ListedFile &file : scan.files) {
        if (file.shown.endsWith(m_extension, Qt::CaseInsensitive))
            listed.append(&file);
    }
    std::sort(listed.begin(), listed.end(), [](const ListedFile *a, const ListedFile *b) {
        return FolderScan::inListOrder(a->shown, b->shown);
    });
    QStringList names;
    names.reserve(listed.size());
    m_names.clear();
    m_names.reserve(listed.size());
    for (const ListedFile *file : listed) {
        names.append(file->shown);
        m_names.push_back(file->name);
    }
    m_folder = scan.folder;
    // Resetting the model drops the selection without raising fileClicked.
    m_model->setStringList(names);
    setCurrentIndex(QModelIndex());
    scrollToTop();
}

void FileList::refresh()
{
    // A folder that has gone meanwhile shows empty; the scan keeps its name for the next try.
    showFolder(FolderScan::read(m_folder, m_extension));
}

bool FileList::refreshKeepingSelection()
{
    const std::filesystem::path selected = selectedFile();
    const int scrolled = verticalScrollBar()->value();
    showFolder(FolderScan::read(m_folder, m_extension));
    verticalScrollBar()->setValue(scrolled);
    if (selected.empty())
        return false;
    const auto found = std::find(m_names.begin(), m_names.end(), selected);
    if (found == m_names.end())
        return false;
    const QModelIndex row = m_model->index(static_cast<int>(found - m_names.begin()));
    m_quiet = true;
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    m_quiet = false;
    return true;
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

void FileList::onSelectionChanged()
{
    if (selectionModel()->hasSelection() && !m_quiet)
        emit fileClicked();
}
