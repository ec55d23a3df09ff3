#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <system_error>
#include <unordered_map>

// One read of a folder: its visible subfolders and files. The folder and file lists share it,
// so that opening a large folder reads the disk once.
class FolderScan
{
public:
    // Reads folder; error is set (and both lists are empty) when it cannot be opened. With a
    // fileSuffix only the files whose names end in it, whatever its case, are kept: a folder of
    // thousands of other files then costs no memory for their names.
    static FolderScan read(const QString &folder, const QString &fileSuffix = QString());
    // The order both lists show, a file manager's (NaturalOrder).
    static bool inListOrder(const QString &a, const QString &b);

    QString folder;
    QStringList subfolders; // names, in list order
    QStringList files;      // names as shown, in the order the disk gives them
    // The files whose shown names do not spell their names exactly (names that are not UTF-8),
    // by their place in files, with the names as the file system holds them.
    std::unordered_map<qsizetype, std::filesystem::path> foreignNames;
    std::error_code error;
};
