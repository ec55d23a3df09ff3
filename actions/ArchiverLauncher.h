#pragma once

#include <QObject>
#include <QString>

#include <filesystem>

class QProcess;

// Starts the archiver of the program folder and watches it without waiting for it: the window
// stays usable meanwhile; an archiver that succeeds is reported by archiveWritten, one that fails
// by archiverFailed. An archiver still running when the program ends finishes its archive.
class ArchiverLauncher : public QObject
{
    Q_OBJECT

public:
    explicit ArchiverLauncher(const QString &programFolder, QObject *parent = nullptr);
    ~ArchiverLauncher() override;

    // The archiver's path: "zip" (on Windows "zip.exe") in programFolder.
    static QString archiverPath(const QString &programFolder);

    // Starts the archiver with archivePath and savePath as its two arguments, each passed whole
    // and byte for byte. Returns an empty text when it started, else the description of why not.
    QString start(const QString &archivePath, const std::filesystem::path &savePath);

signals:
    // The archiver ended with status 0: it has written the archive at archivePath.
    void archiveWritten(const QString &archivePath);
    // The archiver ended with a non-zero status or crashed; message is its error output, or
    // its status where it wrote none.
    void archiverFailed(const QString &message);

private:
    void onFinished(QProcess *process, const QString &archivePath);

    QString m_programFolder;
};
