#include "window/FileNameModel.h"

namespace grevmir {

void FileNameModel::setFiles(const QList<FolderScan::File> &files)
{
    beginResetModel();
    m_files = files;
    endResetModel();
}

int FileNameModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_files.size());
}

QVariant FileNameModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FolderScan::File &file = m_files.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
        return file.shownName;
    case FileRole:
        return QVariant::fromValue(file.name);
    default:
        return {};
    }
}

Qt::ItemFlags FileNameModel::flags(const QModelIndex &index) const
{
    // Dragged out as the file itself; never edited in place.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
           Qt::ItemNeverHasChildren;
}

} // namespace grevmir
