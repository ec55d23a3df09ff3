#pragma once

#include "actions/FileJob.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

class QMimeData;
class QProcess;
class QThread;
class QTimer;

namespace grevmir {

// Brings saves that a mail program or a file manager dropped into a folder, in the order they
// came: each ".sav" is copied there on a thread of its own, each ".zip" has its saves unpacked
// there by grevmir-unpack from the program folder. Nothing is ever replaced: a save whose name
// is taken by another one comes back in the outcome's taken list, for a TakenJob to bring in
// as the player chooses, and one that is byte for byte the other is reported as already there.
// One file's failure leaves the others. Progress counts the copies and, once an archive has been
// opened, its saves.
class DropJob : public FileJob
{
    Q_OBJECT

public:
    // Other files among urls are passed over.
    DropJob(const QList<QUrl> &urls, const std::filesystem::path &folder,
            const QString &programFolder, QObject *parent = nullptr);
    // A job still running is cancelled and given a moment; an unpacker that takes longer is
    // ended, which leaves no file half written either. Reports nothing then.
    ~DropJob() override;

    // Whether url names a save or an archive on this machine that a drop brings in.
    static bool takes(const QUrl &url);
    // Whether data names at least one such file.
    static bool takes(const QMimeData *data);

    const std::filesystem::path &folder() const { return m_folder; }

    void start() override;
    void cancel() override;

    // How long an unpacker is given to stop after a cancel before it is ended.
    static constexpr int StopMilliseconds = 3000;
    // How long the program waits for it as it ends.
    static constexpr int LeaveMilliseconds = 1000;

    // What became of one dropped save.
    struct Copy
    {
        std::filesystem::path added;
        // Its name is taken by another file: it was not copied, and no failure.
        std::filesystem::path taken;
        std::filesystem::path source;
        // Its error is empty when it was copied or its name is taken.
        Failure failure;
    };

private:
    struct Item
    {
        bool archive = false;
        QString name;
        std::filesystem::path source;
    };

    void next();
    void copyFrom(std::size_t first, std::size_t end);
    void onCopied(const Copy &copy);
    void onCopiesEnded(std::size_t end);
    void unpack(const Item &item, const std::filesystem::path &into);
    // Unpacks the archive in hand again, aside, for its saves whose names were taken.
    void unpackTaken();
    void onTakenUnpacked();
    void onUnpackerOutput();
    void onUnpackerEnded(bool started);
    void endProcess();
    void finish();
    void report();

    std::vector<Item> m_items;
    std::filesystem::path m_folder;
    std::filesystem::path m_unpacker;
    // The item to start next.
    std::size_t m_next = 0;
    Outcome m_outcome;
    qsizetype m_done = 0;
    qsizetype m_total = 0;
    qsizetype m_copies = 0;
    qsizetype m_copiesDone = 0;

    std::atomic<bool> m_stop{false};
    QThread *m_copier = nullptr;

    QProcess *m_process = nullptr;
    QTimer *m_stopTimer = nullptr;
    // The unpacker's report as it comes; its reader stays out of this header, so that what
    // includes the job need not see the unpacking's headers.
    struct Report;
    std::unique_ptr<Report> m_report;
    bool m_readerFailed = false;
    std::size_t m_reported = 0;
    // The archive's saves whose names were taken, by their names in the folder, and the folder
    // aside into which the unpacker brings them again; it goes with the last outcome that names
    // them.
    std::vector<std::filesystem::path> m_archiveTaken;
    std::shared_ptr<const void> m_aside;
    bool m_unpackingAside = false;
};

} // namespace grevmir
