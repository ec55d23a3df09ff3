#pragma once

#include <QList>
#include <QString>

#include <filesystem>
#include <system_error>

namespace grevmir {

// One read of a folder: its visible subfolders and files. The folder and file lists share it,
// so that opening a large folder reads the disk once.
class FolderScan
{
public:
    struct File
    {
        QString shownName; // as the player reads it
        // As the file system holds it, byte for byte: a name that is not UTF-8 differs from its
        // shown form.
        std::filesystem::path name;

        friend bool operator==(const File &a, const File &b)
        {
            return a.shownName == b.shownName && a.name.native() == b.name.native();
        }
    };

    struct Subfolder
    {
        QString shownName; // as the player reads it
        // As qtPath keeps it: a name that is not UTF-8 opens by its own bytes.
        QString name;

        friend bool operator==(const Subfolder &, const Subfolder &) = default;
    };

    // Reads folder (a path as qtPath keeps it); error is set (and both lists are empty) when it
    // cannot be opened. With a fileSuffix only the files whose names end in it, whatever its case,
    // are kept: a folder of thousands of other files then costs no memory for their names.
    static FolderScan read(const QString &folder, const QString &fileSuffix = QString());

    QString folder;
    QString fileSuffix;          // the suffix that read kept files by
    QList<Subfolder> subfolders; // in list order (NaturalOrder) of their shown names
    QList<File> files;           // in list order (NaturalOrder) of their shown names
    std::error_code error;
};

} // namespace grevmir
