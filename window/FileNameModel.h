#pragma once

#include "window/FolderScan.h"

#include <QAbstractListModel>

#include <filesystem>

namespace grevmir {

// File1's files, one row each: its shown name (whose tooltip shows it whole, since the list cuts
// a long one in its middle) and, in FileRole, its name as the file system holds it.
class FileNameModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // A std::filesystem::path, byte for byte.
    static constexpr int FileRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    // Resets the model to files, in their order.
    void setFiles(const QList<FolderScan::File> &files);
    const QList<FolderScan::File> &files() const { return m_files; }
    const FolderScan::File &fileAt(int row) const { return m_files.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<FolderScan::File> m_files;
};

} // namespace grevmir
