/*
 * Passes each call on to PipeOrDevice with the path converted by QtPath, and turns its message
 * into a bool: an empty message means success, and the reason for a failure is dropped.
 */
#include "tests/support/OddFile.h"

#include "tests/support/PipeOrDevice.h"
#include "tests/support/QtPath.h"

namespace grevmir {

bool OddFile::supported()
{
    return PipeOrDevice::supported();
}

bool OddFile::makeFifo(const QString &path)
{
    return PipeOrDevice::makeFifo(QtPath::toStd(path)).empty();
}

bool OddFile::linkToEndlessDevice(const QString &path)
{
    return PipeOrDevice::linkToEndlessDevice(QtPath::toStd(path)).empty();
}

bool OddFile::linkToEmptyDevice(const QString &path)
{
    return PipeOrDevice::linkToEmptyDevice(QtPath::toStd(path)).empty();
}

} // namespace grevmir
