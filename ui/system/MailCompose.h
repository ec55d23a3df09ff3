#pragma once

#include <QString>

#include <filesystem>
#include <optional>

class QProcess;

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

// How the player's mail program is reached on this system.
namespace MailCompose {

// Sets process up to open the mail program's compose window with message: the program and its
// arguments, each passed whole as one argument and never through a shell, the attachment's path
// byte for byte. False where the system has no way to reach a mail program.
bool prepare(QProcess &process, const MailMessage &message);

// The tool that prepare runs, as the player is told of it when it fails.
QString composerName();
// Why prepare found no way to a mail program, in German, as one sentence.
QString missingReason();

// Whether address can be handed on as an address: a plain one that no mail tool could take for
// an option or a URL of its own.
bool isPlainAddress(const QString &address);

} // namespace MailCompose

} // namespace grevmir
