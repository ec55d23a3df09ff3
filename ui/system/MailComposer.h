#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

namespace grevmir {

// A new message for the player's mail program, which shows it for the player to review and
// send: the program itself never sends mail.
struct MailMessage
{
    QString subject;
    QString body;
    std::filesystem::path attachment;
    // None where the next player's address is not known.
    std::optional<QString> address;
};

// Opens the player's mail program with a new message: on Linux through xdg-email, on Windows
// through Simple MAPI. The window never waits for it, since the mail program's compose window
// may stay open as long as the player likes.
class MailComposer : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        enum class Kind {
            // The mail program has the message; whether the player sends it is theirs.
            Handed,
            // The player closed the compose window without sending.
            Cancelled,
            // No mail program took the message.
            Unreachable,
        };
        Kind kind = Kind::Handed;
        // Why no mail program took it, in German, as one sentence; empty for the others.
        QString reason;
    };

    explicit MailComposer(QObject *parent = nullptr);
    // A compose window still open stays the player's: the mail program goes on by itself, and
    // its answer is no longer heard.
    ~MailComposer() override;

    // Opens the compose window with message, once for each composer; finished follows once,
    // for a composer that fails at once before start returns.
    void start(const MailMessage &message);

    // Whether address can be handed on as an address: a plain one that no mail program could
    // take for an option, a URL or a list of addresses of its own.
    static bool isPlainAddress(const QString &address);

signals:
    void finished(const MailComposer::Result &result);

private:
    void finish(const Result &result);

    // What this system's way to the mail program keeps while it runs, shared with a worker
    // thread where there is one.
    struct Work;
    std::shared_ptr<Work> m_work;
};

} // namespace grevmir
