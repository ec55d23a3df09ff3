/*
 * Puts a shell script called xdg-email in a temporary folder at the front of PATH, so that code
 * which looks the program up there runs the script instead. The script records its arguments in a
 * file beside itself and exits with the given status; hasRun looks for that file and arguments
 * reads it. The destructor puts the old PATH back.
 */
#include "tests/actions/StandInMail.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace grevmir {

StandInMail::StandInMail(int status)
    : m_folder(std::make_unique<QTemporaryDir>()), m_path(qgetenv("PATH"))
{
    QFile script(m_folder->filePath(QStringLiteral("xdg-email")));
    if (!script.open(QIODevice::WriteOnly))
        return;
    // Each argument ends with a NUL, so that blanks, quotes and line breaks stay in it.
    script.write(QByteArrayLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.args.new\"\n"
                                   "mv \"$0.args.new\" \"$0.args\"\nexit ") +
                 QByteArray::number(status) + '\n');
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", QFile::encodeName(m_folder->path()) + ':' + m_path);
}

StandInMail::~StandInMail()
{
    qputenv("PATH", m_path);
}

bool StandInMail::isValid() const
{
    return m_folder->isValid() &&
           QFileInfo(m_folder->filePath(QStringLiteral("xdg-email"))).isExecutable();
}

bool StandInMail::hasRun() const
{
    return QFile::exists(m_folder->filePath(QStringLiteral("xdg-email.args")));
}

QList<QByteArray> StandInMail::arguments() const
{
    QFile record(m_folder->filePath(QStringLiteral("xdg-email.args")));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> arguments = record.readAll().split('\0');
    // The last NUL leaves an empty piece behind it: a, NUL, b, NUL splits into a, b and an empty
    // one.
    arguments.removeLast();
    return arguments;
}

} // namespace grevmir
