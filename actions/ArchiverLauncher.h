#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <optional>

class QProcess;

// Starts the archiver of the program folder and watches it without waiting for it: the window
// stays usable meanwhile; an archiver that waits for another one's turn at the folder is
// reported by archiverWaiting, one that succeeds by archiveWritten, one that fails by
// archiverFailed. What it says comes from the lines of ArchiverReport on its standard output,
// which another archiver in its place need not write. An archiver still running when the
// program ends finishes its archive.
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
    // The archiver for archivePath waits while another one writes into its folder.
    void archiverWaiting(const QString &archivePath);
    // The archiver ended with status 0: it has written the archive at archivePath, which holds
    // saves saves by its own report; none where it reported none.
    void archiveWritten(const QString &archivePath, std::optional<qsizetype> saves);
    // The archiver for archivePath ended with a non-zero status or crashed; message is its
    // error output, or its status where it wrote none.
    void archiverFailed(const QString &message, const QString &archivePath);

private:
    struct Output;
    void onOutput(QProcess *process, Output &output, const QString &archivePath);
    void onFinished(QProcess *process, Output &output, const QString &archivePath);

    QString m_programFolder;
};
