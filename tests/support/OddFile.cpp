#include "OddFile.h"

#include "QtPath.h"
#include "SpecialFile.h"

bool OddFile::supported()
{
    return SpecialFile::supported();
}

bool OddFile::makeFifo(const QString &path)
{
    return SpecialFile::makeFifo(QtPath::toStd(path)).empty();
}

bool OddFile::linkToEndlessDevice(const QString &path)
{
    return SpecialFile::linkToEndlessDevice(QtPath::toStd(path)).empty();
}

bool OddFile::linkToEmptyDevice(const QString &path)
{
    return SpecialFile::linkToEmptyDevice(QtPath::toStd(path)).empty();
}
