#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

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
    };

    struct Outcome
    {
        // The files the job made or changed, by their names in its folder, in the order it did.
        std::vector<std::filesystem::path> files;
        // A German line for each file that failed.
        QStringList failures;
        // The player cancelled the job before it was done.
        bool cancelled = false;
        // The files known to the job that the cancel left as they were.
        qsizetype undone = 0;
        // A German line that the window's notice shows afterwards; empty for none.
        QString note;
    };

    using QObject::QObject;

    // Starts the work; finished follows once, also for a job that fails at once.
    virtual void start() = 0;
    // Asks the job to stop at the next point where it leaves no file half made; files already
    // done stay. Nothing once finished.
    virtual void cancel() = 0;
    bool isRunning() const { return m_running; }

signals:
    void progress(const FileJob::Progress &progress);
    void finished(const FileJob::Outcome &outcome);

protected:
    void setRunning(bool running) { m_running = running; }

private:
    bool m_running = false;
};

Q_DECLARE_METATYPE(FileJob::Progress)
Q_DECLARE_METATYPE(FileJob::Outcome)
