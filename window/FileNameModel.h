#pragma once

#include "window/FolderScan.h"

#include <QAbstractListModel>

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace grevmir {

// File1's files, one row each: its shown name (whose tooltip shows it whole, since the list cuts
// a long one in its middle) and, in FileRole, its name as the file system holds it. A save that
// changed after the player last left the program shows in bold, as a mail program shows unread
// mail, until it is selected once in this run.
class FileNameModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // A std::filesystem::path, byte for byte.
    static constexpr int FileRole = Qt::UserRole;
    // A bool: whether the save shows as new.
    static constexpr int NewRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    // Resets the model to files of folder (a native path), in their order.
    void setFiles(const QList<FolderScan::File> &files, const std::filesystem::path &folder);
    // When the player last left the program; none (nothing shows as new) where that is unknown.
    void setNewSince(std::optional<std::filesystem::file_time_type> leftAt);
    // The save at row was looked at: it shows as new no more in this run, even when rewritten.
    void markSeen(int row);
    // The folder was read again and holds the same saves: one of them may have been rewritten.
    void recheckNew();
    bool isNew(int row) const;
    const QList<FolderScan::File> &files() const { return m_files; }
    const FolderScan::File &fileAt(int row) const { return m_files.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::filesystem::path pathOf(int row) const { return m_folder / m_files.at(row).name; }

    QList<FolderScan::File> m_files;
    std::filesystem::path m_folder;
    std::optional<std::filesystem::file_time_type> m_leftAt;
    std::set<std::filesystem::path>
        m_seen; // whole paths, so that another folder's namesake differs
    // Whether each row is new, looked up on the disk once a reading, when the row is first
    // painted: a list asks for its rows' fonts at every paint. -1 where not yet looked up.
    mutable std::vector<signed char> m_new;
};

} // namespace grevmir
