/*
 * Serves a folder's files as list rows and finds out on demand which show as new. m_new runs
 * parallel to m_files: -1 is unknown, 0 not new, 1 new. setFiles() and recheckNew() put every row
 * back to -1, and isNew() fills a row in when asked. m_seen survives both, so a save once looked
 * at stays plain.
 */
#include "window/FileNameModel.h"

#include <QFont>

namespace grevmir {

void FileNameModel::setFiles(const QList<FolderScan::File> &files,
                             const std::filesystem::path &folder)
{
    // Files, folder and m_new change together inside the reset, so no view asks for a row while
    // they disagree.
    beginResetModel();
    m_files = files;
    m_folder = folder;
    m_new.assign(static_cast<std::size_t>(m_files.size()), -1);
    endResetModel();
}

void FileNameModel::setNewSince(std::optional<std::filesystem::file_time_type> leftAt)
{
    m_leftAt = leftAt;
    recheckNew();
}

void FileNameModel::recheckNew()
{
    m_new.assign(static_cast<std::size_t>(m_files.size()), -1);
    // An empty model has no first or last row to name in the signal.
    if (!m_files.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(m_files.size()) - 1), {Qt::FontRole});
}

void FileNameModel::markSeen(int row)
{
    // The range is checked first, as pathOf() needs a valid row. insert() reports false for a path
    // already seen, and then nothing has to be repainted.
    if (row < 0 || row >= m_files.size() || !m_seen.insert(pathOf(row)).second)
        return;
    m_new.at(static_cast<std::size_t>(row)) = 0;
    emit dataChanged(index(row), index(row), {Qt::FontRole});
}

bool FileNameModel::isNew(int row) const
{
    if (!m_leftAt)
        return false;
    signed char &known = m_new.at(static_cast<std::size_t>(row));
    if (known < 0) {
        // Looked up as the row is first painted; a list paints only the rows in view.
        std::error_code error;
        const std::filesystem::path path = pathOf(row);
        const std::filesystem::file_time_type changed =
            std::filesystem::last_write_time(path, error);
        // A file whose time cannot be read counts as not new, and so does one changed exactly at
        // m_leftAt.
        known = m_seen.count(path) == 0 && !error && changed > *m_leftAt;
    }
    return known > 0;
}

int FileNameModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_files.size());
}

QVariant FileNameModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes of another model or beyond the rows, so that at() below stays in range.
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
    case NewRole:
        return isNew(index.row());
    case Qt::FontRole: {
        if (!isNew(index.row()))
            return {};
        // Only the weight: the list's own font gives the rest.
        QFont bold;
        bold.setBold(true);
        return bold;
    }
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
