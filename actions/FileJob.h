#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace grevmir {

// A file action that runs in the background while the window stays usable: it is started, reports
// its progress, can be cancelled, and reports once, by finished, what it did.
class FileJob : public QObject
{
    Q_OBJECT

public:
    struct Progress
    {
        // Files dealt with so far, whether done or refused, of those known so far; more may
        // become known on the way.
        qsizetype done = 0;
        qsizetype total = 0;
        // The German line that tells the player what the job does now.
        QString text;
        // The archive that the job waits to write while another program writes into its
        // folder; empty for every other progress.
        QString waitingFor;
    };

    // A file that the job could not deal with: the error, and the German line that says so,
    // made by FailureText.
    struct Failure
    {
        std::error_code error;
        QString text;
    };

    // An archive that the job wrote or set out to write.
    struct Archive
    {
        QString path;
        bool written = false;
        // How many saves it holds by the archiver's own report; none where it gave none.
        std::optional<qsizetype> saves;
    };

    // A file that came with a name that its folder has already, and where its new bytes are.
    struct Taken
    {
        std::filesystem::path name;
        std::filesystem::path source;
        // What keeps source there where it is a copy made aside, such as an archive's save;
        // the copy goes with the last Taken that holds it.
        std::shared_ptr<const void> keep;
    };

    struct Outcome
    {
        // The folder the job acted in.
        std::filesystem::path folder;
        // The files the job brought in, by their names in its folder, in the order it did.
        std::vector<std::filesystem::path> files;
        // The saves it renamed, from their old paths to their new ones.
        std::vector<std::pair<std::filesystem::path, std::filesystem::path>> renamed;
        // The saves it removed from their folder.
        std::vector<std::filesystem::path> removed;
        std::optional<Archive> archive;
        std::vector<Failure> failures;
        // The failures are one for each of many files, shown together as a report.
        bool listed = false;
        // The player cancelled the job before it was done.
        bool cancelled = false;
        // The files known to the job that the cancel left as they were.
        qsizetype undone = 0;
        // The files that were not brought in because their names are taken by other files, for
        // the player to choose what becomes of them.
        std::vector<Taken> taken;
        // A German line that the window's notice shows afterwards; empty for none.
        QString note;

        QStringList failureTexts() const
        {
            QStringList texts;
            for (const Failure &failure : failures)
                texts.append(failure.text);
            return texts;
        }
    };

    using QObject::QObject;

    // Starts the work; finished follows once, also for a job that fails at once (then before
    // start returns).
    virtual void start() = 0;
    // Asks the job to stop at the next point where it leaves no file half made; files already
    // done stay. Nothing once finished, nor for a job that cannot stop safely.
    virtual void cancel() {}
    bool isRunning() const { return m_running; }

signals:
    void progress(const FileJob::Progress &progress);
    void finished(const FileJob::Outcome &outcome);

protected:
    void setRunning(bool running) { m_running = running; }

private:
    bool m_running = false;
};

} // namespace grevmir

Q_DECLARE_METATYPE(grevmir::FileJob::Progress)
Q_DECLARE_METATYPE(grevmir::FileJob::Outcome)
