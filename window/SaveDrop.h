#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <filesystem>
#include <vector>

class QMimeData;

// Saves that a mail program or a file manager drops onto the main window: each ".sav" is copied
// into the open folder, each ".zip" has its saves unpacked there by grevmir-unpack from the
// program folder. Nothing is ever replaced, and one file's failure leaves the others.
class SaveDrop
{
public:
    // Whether data names a local save or archive that a drop would bring in.
    static bool takes(const QMimeData *data);

    struct Result
    {
        // The new saves' names in the folder, in the order they came.
        std::vector<std::filesystem::path> added;
        // A German line for each file or entry that was not brought in.
        QStringList failures;
    };
    // Other files among urls are passed over.
    static Result bringIn(const QList<QUrl> &urls, const std::filesystem::path &folder,
                          const QString &programFolder);
};
