#pragma once

#include <QString>

namespace grevmir {

// PipeOrDevice's FIFOs and links to devices, at paths in Qt's terms. Where the system has none,
// each call returns false and the test skips that case.
class OddFile
{
public:
    static bool supported();
    static bool makeFifo(const QString &path);
    // A link at path to an endless device (reading never ends) or an empty one.
    static bool linkToEndlessDevice(const QString &path);
    static bool linkToEmptyDevice(const QString &path);
};

} // namespace grevmir
