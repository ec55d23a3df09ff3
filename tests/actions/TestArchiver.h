#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace grevmir {

// Archivers the zip tests place in a temporary program folder.
class TestArchiver
{
public:
    // A stand-in program that records how many arguments it got, then each on its own line.
    static bool writeStandIn(const QString &programFolder);
    // Where the stand-in leaves its record, once it is complete.
    static QString recordPath(const QString &programFolder);
    // The record's lines once the stand-in has run (the last one empty); empty when it has not
    // run within the time an archiver is given.
    static QStringList recordedLines(const QString &programFolder);

    // Empty when a shell script can act as the archiver here, else why not.
    static QString scriptUnavailable();

    // Empty when the archives of the program's own archiver can be checked here, else why not.
    static QString realArchiverUnavailable();
    // Copies the program's own archiver, as built, into the program folder.
    static bool placeRealArchiver(const QString &programFolder);
    // What archive holds, once the archiver has written it; a text in angle brackets when it
    // was not written in time or cannot be unpacked.
    static QByteArray unpacked(const QString &archive);

    // How long an archiver is given to run, in milliseconds.
    static constexpr int Timeout = 30000;

private:
    // What the archive's entries hold, one after the other; a text in angle brackets when it
    // cannot be unpacked. Unzip on Linux, libzip on Windows, which has no unzip.
    static QByteArray unpack(const QString &archive);
};

} // namespace grevmir
