#include "window/FolderList.h"

#include "platform/CurrentFolder.h"
#include "ui/CutTextToolTip.h"
#include "ui/NativePath.h"
#include "ui/system/FolderIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidgetItemIterator>

namespace grevmir {

namespace {

const int PathRole = Qt::UserRole;
// Narrow enough that a few levels still leave room for the names.
const int IndentStep = 8;

// The folders from the root down to folder, root first.
QStringList chainTo(const QString &folder)
{
    QStringList chain;
    QString path = folder;
    while (true) {
        chain.prepend(path);
        if (QDir(path).isRoot())
            break;
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    return chain;
}

// The header is hidden: it asks for no room of its own, so the column is as wide as the
// folders' names need, and no bold face is made only to measure its caption.
class HiddenHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int) const override { return {}; }
};

QString shownName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return shownPath(name.isEmpty() ? path : name);
}

// Asked of the platform: Qt names a path in UTF-8, which loses a name that is not.
bool isFolder(const QString &path)
{
    std::error_code error;
    return std::filesystem::is_directory(nativePath(path), error);
}

} // namespace

FolderList::FolderList(QWidget *parent) : QTreeWidget(parent)
{
    setHeader(new HiddenHeader(Qt::Horizontal, this));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(IndentStep);
    setUniformRowHeights(true);
    // A long folder name gets a scroll bar rather than being cut short.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A name that reaches past the visible part shows whole in its tooltip.
    CutTextToolTip::install(this);
    m_openIcon = folderIcon(this, QStyle::SP_DirOpenIcon);
    m_closedIcon = folderIcon(this, QStyle::SP_DirClosedIcon);
}

QString FolderList::folder() const
{
    return m_contents.folder;
}

const FolderScan &FolderList::contents() const
{
    return m_contents;
}

std::error_code FolderList::open(const QString &path)
{
    // Qt's own current folder loses the bytes of a name that is not UTF-8.
    const QString absolute = QDir::cleanPath(
        QDir::isAbsolutePath(path) ? path
                                   : QDir(qtPath(grevmir::currentFolder())).absoluteFilePath(path));
    FolderScan scan = FolderScan::read(absolute, m_fileSuffix);
    if (scan.error)
        return scan.error;
    m_contents = std::move(scan);
    showContents();
    emit changed();
    return {};
}

void FolderList::reread()
{
    QString path = m_contents.folder;
    if (path.isEmpty())
        return;
    while (!isFolder(path) && !QDir(path).isRoot()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    FolderScan scan = FolderScan::read(path, m_fileSuffix);
    const bool sameFolder = path == m_contents.folder;
    const bool sameSubfolders = sameFolder && scan.subfolders == m_contents.subfolders;
    m_contents = std::move(scan);
    // Rebuilt only when its folders changed: a game writing saves leaves it as it is.
    if (sameSubfolders)
        return;
    const QString highlighted =
        sameFolder && currentItem() ? currentItem()->data(0, PathRole).toString() : QString();
    showContents();
    if (highlighted.isEmpty())
        return;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if ((*it)->data(0, PathRole).toString() == highlighted) {
            setCurrentItem(*it);
            break;
        }
    }
}

void FolderList::keepFilesEndingIn(const QString &suffix)
{
    m_fileSuffix = suffix;
}

void FolderList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openHighlighted();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void FolderList::showContents()
{
    clear();

    QTreeWidgetItem *parentItem = nullptr;
    for (const QString &path : chainTo(m_contents.folder)) {
        auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setText(0, shownName(path));
        item->setIcon(0, m_openIcon);
        item->setData(0, PathRole, path);
        parentItem = item;
    }
    QTreeWidgetItem *openItem = parentItem;
    const QDir open(m_contents.folder);
    for (const FolderScan::Subfolder &subfolder : m_contents.subfolders) {
        auto *item = new QTreeWidgetItem(openItem);
        item->setText(0, subfolder.shownName);
        item->setIcon(0, m_closedIcon);
        item->setData(0, PathRole, QDir::cleanPath(open.filePath(subfolder.name)));
    }
    expandAll();
    setCurrentItem(openItem);
    scrollToItem(openItem);
}

void FolderList::openHighlighted()
{
    const QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    const std::error_code error = open(item->data(0, PathRole).toString());
    if (error)
        emit openFailed(error);
}

void FolderList::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    if (!item || event->button() != Qt::LeftButton) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Opening rebuilds every item, so the base class must not see this event afterwards.
    event->accept();
    setCurrentItem(item);
    openHighlighted();
}

} // namespace grevmir
