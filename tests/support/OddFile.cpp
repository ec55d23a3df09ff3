#include "tests/support/OddFile.h"

#include "tests/support/QtPath.h"
#include "tests/support/SpecialFile.h"

namespace grevmir {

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

} // namespace grevmir
