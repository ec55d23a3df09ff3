#pragma once

#include "save/ForeignName.h"

#include <QString>

#include <system_error>
#include <type_traits>

namespace grevmir {

// The German line for every failure that an action reports, made here alone; the window and the
// dialogs only show them. Names show as they are. Where the system has a text for an error, the
// line gives the system's own.
class FailureText
{
public:
    // Failures of an action's own that the system has no error for.
    enum class Error {
        // The archiver ended with a status other than 0; what it wrote on its error output, or
        // its status, says why.
        ArchiverFailed = 1,
        ArchiverCrashed,
        // An archive held no save.
        NoSaves,
        // No mail program could be reached to write the message that carries an archive.
        NoMailProgram,
    };
    static const std::error_category &category();

    // The system's own description of error.
    static QString describe(const std::error_code &error);

    // A dropped save that was not read, so not copied.
    static QString readFailure(const QString &name, const std::error_code &error);
    // A dropped save that was read but not written. taken: its name is taken in the folder.
    static QString writeFailure(const QString &name, const std::error_code &error, bool taken);
    // A dropped save whose own name Windows cannot hold.
    static QString nameRefusal(const QString &name, grevmir::NameProblem problem);
    // An archive that was not unpacked at all.
    static QString archiveFailure(const QString &archive, const std::error_code &error);
    // An entry of archive that was not unpacked. taken: its name is taken in the folder.
    static QString entryFailure(const QString &archive, const QString &entry,
                                const std::error_code &error, bool taken);
    static QString noSaves(const QString &archive);

    // A dropped save that is byte for byte the one of its name in the folder.
    static QString alreadyThere(const QString &name);
    // A save that was not put in place of the one of its name, which stays where it was.
    static QString notReplaced(const QString &name, const std::error_code &error);
    // A save that was not put in place after the trash took the one of its name.
    static QString notReplacedOldInTrash(const QString &name, const std::error_code &error);
    // Why a file that the program was asked to open is left alone.
    enum class OpenRefusal {
        Missing,    // there is no file of that name
        NotRegular, // a FIFO, a device or the like, which reading would never end
        OtherKind,  // neither a save nor an archive
    };
    static QString openRefusal(const QString &name, OpenRefusal why);
    // Files to open that are not brought in, since a drop is being brought in.
    static QString openWhileBusy();

    // A new name for a save that Windows keeps for a device ("CON.sav").
    static QString reservedName(const QString &name);

    // A save that the trash cannot take.
    static QString trashCannotTake(const QString &name);

    // An archiver that failed without a word on its error output.
    static QString archiverEnded(int status);
    static QString archiverCrashed();

    // No mail program took the message, for the reason why; the player attaches archive (its
    // name) by hand.
    static QString noMailProgram(const QString &why, const QString &archive);
};

std::error_code make_error_code(FailureText::Error error);

} // namespace grevmir

template <> struct std::is_error_code_enum<grevmir::FailureText::Error> : std::true_type
{
};
