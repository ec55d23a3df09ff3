#pragma once

#include "ForeignName.h"
#include "NewFile.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <system_error>

// The German lines of a drop onto the window: why a dropped save or an archive's entry was not
// brought in, and what the drop is doing or did. Names show as they are.
class DropText
{
public:
    // A dropped save that was not copied. taken: its name is taken in the folder.
    static QString copyFailure(const QString &name, const grevmir::NewFileCopy &copy, bool taken);
    // A dropped save whose own name Windows cannot hold.
    static QString nameRefusal(const QString &name, grevmir::NameProblem problem);
    // An archive that was not unpacked at all.
    static QString archiveFailure(const QString &archive, const std::error_code &error);
    // An entry of archive that was not unpacked. taken: its name is taken in the folder.
    static QString entryFailure(const QString &archive, const QString &entry,
                                const std::error_code &error, bool taken);
    static QString noSaves(const QString &archive);

    // "Post.zip wird ausgepackt: 120 von 1.000 Spielständen"; without the count until it is known.
    static QString unpacking(const QString &archive, qsizetype done,
                             std::optional<qsizetype> total);
    static QString copying(qsizetype done, qsizetype total);
    // What a cancelled drop brought in, of the saves it knew of: of archives only, of copies
    // only, or of both.
    static QString cancelled(bool archives, bool copies, qsizetype done, qsizetype total);

    // A number as German writes it, "1.000".
    static QString number(qsizetype value);
};
