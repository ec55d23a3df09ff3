/*
 * Makes FIFOs with mkfifo() and symbolic links to /dev/zero and /dev/null; the calls that make
 * something return false if path already exists.
 */
#include "OddFile.h"

#include <QFile>

#include <sys/stat.h>

bool OddFile::supported()
{
    return true;
}

bool OddFile::makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

bool OddFile::linkToEndlessDevice(const QString &path)
{
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

bool OddFile::linkToEmptyDevice(const QString &path)
{
    return QFile::link(QStringLiteral("/dev/null"), path);
}
