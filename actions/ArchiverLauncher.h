#pragma once

#include <QString>

// Starts the archiver of the program folder on its own, without waiting for it.
class ArchiverLauncher
{
public:
    // The archiver's path: "zip" (on Windows "zip.exe") in programFolder.
    static QString archiverPath(const QString &programFolder);

    // Starts the archiver with archivePath and savePath as its two arguments, each passed whole.
    // Returns an empty text when it started, else the description of why it did not.
    static QString start(const QString &programFolder, const QString &archivePath,
                         const QString &savePath);
};
