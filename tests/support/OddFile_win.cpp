#include "OddFile.h"

// Windows has no FIFOs in folders and no links to devices.
bool OddFile::supported()
{
    return false;
}

bool OddFile::makeFifo(const QString &)
{
    return false;
}

bool OddFile::linkToEndlessDevice(const QString &)
{
    return false;
}

bool OddFile::linkToEmptyDevice(const QString &)
{
    return false;
}
