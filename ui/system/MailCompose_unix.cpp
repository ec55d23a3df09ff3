#include "ui/system/MailCompose.h"

#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace grevmir {

namespace {

// The words of the command line, kept alive until the process has been started.
struct ArgumentBytes
{
    std::vector<std::string> words;
    std::vector<char *> argv;
};

} // namespace

namespace MailCompose {

QString composerName()
{
    return QStringLiteral("xdg-email");
}

QString missingReason()
{
    return QStringLiteral("xdg-email ist nicht vorhanden (Paket xdg-utils).");
}

bool isPlainAddress(const QString &address)
{
    // xdg-email takes an argument with "-" in front for an option, one with "mailto:" for a
    // whole URL that could attach files of its own, and has no "--" that ends its options.
    if (address.isEmpty() || address.startsWith(QLatin1Char('-')) ||
        address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ||
        !address.contains(QLatin1Char('@')))
        return false;
    for (const QChar c : address) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSpace() ||
            QStringLiteral("<>\"?&").contains(c))
            return false;
    }
    return true;
}

bool prepare(QProcess &process, const MailMessage &message)
{
    const QString program = QStandardPaths::findExecutable(composerName());
    if (program.isEmpty())
        return false;
    // The subject and the body always begin with text of ours, so no value starts with "-"; the
    // archive's path is absolute.
    QStringList arguments{QStringLiteral("--utf8"),
                          QStringLiteral("--subject"),
                          message.subject,
                          QStringLiteral("--body"),
                          message.body,
                          QStringLiteral("--attach")};
    const QStringList address = message.address && isPlainAddress(*message.address)
                                    ? QStringList{*message.address}
                                    : QStringList{};

    // QProcess hands its arguments over as UTF-8, which would change a folder's name that is
    // not; so the child runs the tool itself, with the attachment's bytes.
    auto line = std::make_shared<ArgumentBytes>();
    line->words = {program.toStdString()};
    for (const QString &argument : arguments)
        line->words.push_back(argument.toStdString());
    line->words.push_back(message.attachment.native());
    for (const QString &argument : address)
        line->words.push_back(argument.toStdString());
    for (std::string &word : line->words)
        line->argv.push_back(word.data());
    line->argv.push_back(nullptr);

    process.setProgram(program);
    process.setArguments(
        arguments + QStringList{QString::fromStdString(message.attachment.native())} + address);
    // Only async-signal-safe calls here: QProcess's own exec follows only if this one fails.
    process.setChildProcessModifier([line] { ::execv(line->argv[0], line->argv.data()); });
    return true;
}

} // namespace MailCompose

} // namespace grevmir
