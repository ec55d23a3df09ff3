#pragma once

#include "actions/FileJob.h"

#include <QByteArray>
#include <QString>

#include <filesystem>

class QProcess;

namespace grevmir {

// Packs a save into an archive with the archiver of the program folder, without waiting for it:
// the window stays usable meanwhile. An archiver that waits for another one's turn at the folder
// is reported as progress (waitingFor), the archive written or the archiver's failure as the
// outcome. What it says comes from the lines of ArchiverReport on its standard output, which
// another archiver in its place need not write. It cannot be cancelled: an archive half written
// is never put in place, but the player asked for it whole.
class ZipJob : public FileJob
{
    Q_OBJECT

public:
    // The archiver gets archivePath and savePath as its two arguments, each passed whole and byte
    // for byte.
    ZipJob(const QString &programFolder, const QString &archivePath,
           const std::filesystem::path &savePath, QObject *parent = nullptr);
    // An archiver still running goes on by itself and finishes its archive, also when the
    // program ends first; nothing is reported of it then.
    ~ZipJob() override;

    // The archiver's path: "zip" (on Windows "zip.exe") in programFolder.
    static QString archiverPath(const QString &programFolder);

    const QString &archivePath() const { return m_archivePath; }

    // Fails at once where the archiver is missing or cannot be started.
    void start() override;

private:
    void onOutput();
    void onFinished();
    void finish(Outcome outcome);

    QString m_programFolder;
    QString m_archivePath;
    std::filesystem::path m_savePath;
    QProcess *m_process = nullptr;
    // What the archiver has printed so far: the line it is writing and the last whole one.
    QByteArray m_partial;
    QByteArray m_lastLine;
    bool m_waiting = false;
};

} // namespace grevmir
