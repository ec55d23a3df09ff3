#pragma once

#include "actions/FileJob.h"
#include "actions/MailText.h"
#include "ui/system/MailComposer.h"

#include <QString>

#include <filesystem>
#include <optional>

namespace grevmir {

class ZipJob;

// Opens the player's mail program with a new message that carries an archive of a save on: the
// archive attached, the subject and a short note from the save's summary, and the next player's
// address where it is known. The player reviews and sends it; the program never sends mail.
// Where no mail program can be reached, the outcome's one failure is FailureText's
// NoMailProgram, and the player attaches the archive by hand; a compose window that the player
// closes without sending is no failure. Not cancelled: the mail program's window is the
// player's to close.
class MailJob : public FileJob
{
    Q_OBJECT

public:
    // Packs savePath into archivePath with the archiver first, as "Datei zippen" does; its
    // outcome names the archive written.
    MailJob(const QString &programFolder, const QString &archivePath,
            const std::filesystem::path &savePath, MailSummary summary, QObject *parent = nullptr);
    // Takes archivePath as it is, written before.
    MailJob(const QString &archivePath, MailSummary summary, QObject *parent = nullptr);
    // A mail program still being opened, or its compose window still open, goes on by itself.
    ~MailJob() override;

    void start() override;

    // Whether outcome says that no mail program could be reached.
    static bool reachedNoMailProgram(const Outcome &outcome);

private:
    void onZipped(const Outcome &zipped);
    void compose();
    void onComposed(const MailComposer::Result &result);

    QString m_archivePath;
    MailSummary m_summary;
    ZipJob *m_zip = nullptr;
    MailComposer *m_composer = nullptr;
    // What the archiver reported, handed on with the mail's own outcome.
    Outcome m_outcome;
};

} // namespace grevmir
