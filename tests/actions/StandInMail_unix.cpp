/*
 * Puts a script called xdg-email first on PATH and deals with it through files beside it: the
 * script leaves its arguments in one ending in .args, then waits while one ending in .hold is
 * there. received turns the recorded arguments into a message, counting on the order in which they
 * were passed. NoMailProgram goes the other way and leaves nothing on PATH but an empty folder.
 * Both put the old PATH back when they end.
 */
#include "tests/actions/StandInMail.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace grevmir {

StandInMail::StandInMail(unsigned answer)
    : m_folder(std::make_unique<QTemporaryDir>()), m_path(qgetenv("PATH"))
{
    QFile script(filePath(QStringLiteral("xdg-email")));
    if (!script.open(QIODevice::WriteOnly))
        return;
    // Each argument ends with a NUL, so that blanks, quotes and line breaks stay in it. A hold
    // is waited for at most a minute, so that a test that fails before it lets go still ends.
    script.write(QByteArrayLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.args.new\"\n"
                                   "mv \"$0.args.new\" \"$0.args\"\n"
                                   "i=0\nwhile [ -e \"$0.hold\" ] && [ $i -lt 3000 ]; do\n"
                                   "    sleep 0.02; i=$((i + 1))\ndone\nexit ") +
                 QByteArray::number(answer) + '\n');
    // Closed first, since Linux refuses to execute a file that is still open for writing.
    script.close();
    m_valid = script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner);
    // The old PATH stays behind the folder, as the script finds mv and sleep through it.
    qputenv("PATH", QFile::encodeName(m_folder->path()) + ':' + m_path);
}

StandInMail::~StandInMail()
{
    // Lets a script that still waits go on now rather than after its minute.
    release();
    qputenv("PATH", m_path);
}

QString StandInMail::filePath(const QString &name) const
{
    return m_folder->filePath(name);
}

bool StandInMail::isValid() const
{
    return m_folder->isValid() && m_valid;
}

bool StandInMail::hasRun() const
{
    return QFile::exists(filePath(QStringLiteral("xdg-email.args")));
}

QList<QByteArray> StandInMail::arguments() const
{
    QFile record(filePath(QStringLiteral("xdg-email.args")));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> arguments = record.readAll().split('\0');
    arguments.removeLast();
    return arguments;
}

StandInMail::Message StandInMail::received() const
{
    // --utf8 --subject SUBJECT --body BODY --attach PATH [ADDRESS]
    const QList<QByteArray> words = arguments();
    // The attachment is word 6, counted from 0, so fewer than 7 words are no whole message; from
    // word 7 on come the addresses, if any.
    if (words.size() < 7)
        return {};
    Message message{
        QString::fromUtf8(words[2]), QString::fromUtf8(words[4]), words[6].toStdString(), {}};
    for (const QByteArray &word : words.mid(7))
        message.recipients.append(QString::fromUtf8(word));
    return message;
}

void StandInMail::hold()
{
    QFile(filePath(QStringLiteral("xdg-email.hold"))).open(QIODevice::WriteOnly);
}

void StandInMail::release()
{
    QFile::remove(filePath(QStringLiteral("xdg-email.hold")));
}

QString StandInMail::recipientFor(const QString &address)
{
    return address;
}

NoMailProgram::NoMailProgram()
    : m_folder(std::make_unique<QTemporaryDir>()), m_path(qgetenv("PATH"))
{
    qputenv("PATH", QFile::encodeName(m_folder->path()));
}

NoMailProgram::~NoMailProgram()
{
    qputenv("PATH", m_path);
}

QString NoMailProgram::reason()
{
    return QStringLiteral("xdg-email ist nicht vorhanden (Paket xdg-utils).");
}

} // namespace grevmir
