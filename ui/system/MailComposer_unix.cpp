#include "ui/system/MailComposer.h"

#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace grevmir {

namespace {

const QString ComposerName = QStringLiteral("xdg-email");

// The words of the command line, kept alive until the process has been started.
struct ArgumentBytes
{
    std::vector<std::string> words;
    std::vector<char *> argv;
};

// Holds the mail tools whose composers have gone, each until it ends: xdg-email may run as
// long as the mail program it started, and ending it would take the player's message with it.
QObject *composersLeftRunning()
{
    static QObject *const holder = new QObject;
    return holder;
}

MailComposer::Result unreachable(const QString &reason)
{
    return {MailComposer::Result::Kind::Unreachable, reason};
}

QString missingReason()
{
    return ComposerName + QStringLiteral(" ist nicht vorhanden (Paket xdg-utils).");
}

// Sets process up to open the mail program's compose window with message: the program and its
// arguments, each passed whole as one argument and never through a shell, the attachment's path
// byte for byte. False where xdg-email is not there.
bool prepare(QProcess &process, const MailMessage &message)
{
    const QString program = QStandardPaths::findExecutable(ComposerName);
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
    const QStringList address = message.address && MailComposer::isPlainAddress(*message.address)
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

} // namespace

struct MailComposer::Work
{
    QProcess *process = nullptr;
};

MailComposer::MailComposer(QObject *parent) : QObject(parent), m_work(std::make_shared<Work>()) {}

MailComposer::~MailComposer()
{
    QProcess *const process = m_work->process;
    if (!process)
        return;
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return;
    }
    process->disconnect(this);
    process->setParent(composersLeftRunning());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
}

bool MailComposer::isPlainAddress(const QString &address)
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

void MailComposer::start(const MailMessage &message)
{
    auto *process = new QProcess(this);
    if (!prepare(*process, message)) {
        delete process;
        finish(unreachable(missingReason()));
        return;
    }
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Queued: the box that the answer may open must not run inside QProcess's own signal.
    connect(
        process, &QProcess::finished, this,
        [this, process] {
            const bool crashed = process->exitStatus() == QProcess::CrashExit;
            const int status = process->exitCode();
            m_work->process = nullptr;
            process->deleteLater();
            if (crashed || status != 0)
                finish(unreachable(QStringLiteral("%1 endete mit dem Status %2, ohne eines zu "
                                                  "öffnen.")
                                       .arg(ComposerName)
                                       .arg(status)));
            else
                finish({});
        },
        Qt::QueuedConnection);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        finish(unreachable(missingReason()));
        return;
    }
    m_work->process = process;
}

void MailComposer::finish(const Result &result)
{
    emit finished(result);
}

} // namespace grevmir
