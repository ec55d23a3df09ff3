/*
 * Turns error codes and refusal reasons into the German lines that the player sees, and defines
 * the error category for an action's own failures. Codes with a wording of their own are tested
 * first; what is left ends in a general line, which for most causes quotes the text from describe.
 * Dropped saves and archive entries share writeFailureText, so a failed write reads alike for
 * both. The only lasting state is the category object, made on first use.
 */
#include "actions/FailureText.h"

#include "actions/DropText.h"
#include "archiver/UnpackError.h"
#include "archiver/UnpackSaves.h"
#include "platform/FileRead.h"
#include "platform/SystemErrorText.h"
#include "platform/Trash.h"
#include "ui/system/ArchiverStart.h"

#include <string>

namespace grevmir {

namespace {

QString takenText(const QString &name)
{
    return QStringLiteral("Die Datei %1 gibt es in diesem Ordner schon.").arg(name);
}

// A name that is taken says so; any other failure, also one that the system words as an existing
// file (Windows for a device name), is the system's own.
QString writeFailureText(const QString &name, const std::error_code &error, bool taken)
{
    // Comparing with std::errc matches by meaning, not by number, so a system's own code for an
    // existing file matches as well. That is why the code alone does not decide, and the caller's
    // taken must agree.
    if (error == std::errc::file_exists && taken)
        return takenText(name);
    return QStringLiteral("Die Datei %1 kann nicht in diesen Ordner geschrieben werden: %2")
        .arg(name, FailureText::describe(error));
}

QString limitText()
{
    // Shifting 1 by 20 gives 1048576, the bytes of one MiB. The division drops a remainder, so a
    // limit of one and a half MiB would show as "1 MiB".
    return QStringLiteral("%1 MiB").arg(DropText::number(
        static_cast<qsizetype>(grevmir::MaxArchiveBytes / (std::size_t{1} << 20))));
}

// Carries the values of FailureText::Error inside std::error_code. Its messages are short English
// ones; the lines for the player are made by the functions of FailureText.
class JobErrorCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "grevmir.job"; }
    std::string message(int value) const override
    {
        // There is no default, so a compiler can warn when a new enumerator has no case here. A
        // value outside the enumeration, such as 0, passes the switch and gives "failed".
        switch (static_cast<FailureText::Error>(value)) {
        case FailureText::Error::ArchiverFailed:
            return "the archiver failed";
        case FailureText::Error::ArchiverCrashed:
            return "the archiver crashed";
        case FailureText::Error::NoSaves:
            return "the archive holds no save";
        case FailureText::Error::NoMailProgram:
            return "no mail program can be reached";
        }
        return "failed";
    }
};

} // namespace

const std::error_category &FailureText::category()
{
    // Categories are compared by address, so all codes must refer to this one object; a second
    // instance would make equal failures compare unequal.
    static const JobErrorCategory category;
    return category;
}

std::error_code make_error_code(FailureText::Error error)
{
    // Found through the enumeration's namespace when an Error is turned into a std::error_code,
    // which the is_error_code_enum specialization in the header permits. The number is kept, so
    // ArchiverFailed becomes 1; 0 has no enumerator, since an error code of 0 counts as success.
    return {static_cast<int>(error), FailureText::category()};
}

QString FailureText::describe(const std::error_code &error)
{
    // The system's text arrives as UTF-32 and is converted here, the one place where this class
    // asks for it.
    return QString::fromStdU32String(grevmir::systemErrorText(error));
}

QString FailureText::readFailure(const QString &name, const std::error_code &error)
{
    // The size is part of the sentence here and in entryFailure, not computed as in limitText, so
    // a changed limit for single files has to be changed in both texts.
    if (error == std::errc::file_too_large)
        return QStringLiteral("Die Datei %1 ist größer als 64 MiB und wird nicht kopiert.")
            .arg(name);
    if (error == grevmir::notRegularFileError())
        return QStringLiteral("%1 ist keine gewöhnliche Datei und wird nicht kopiert.").arg(name);
    return QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(name, describe(error));
}

QString FailureText::writeFailure(const QString &name, const std::error_code &error, bool taken)
{
    // Forwards to the helper that entryFailure also ends in; change the wording there to keep both
    // alike.
    return writeFailureText(name, error, taken);
}

QString FailureText::nameRefusal(const QString &name, grevmir::NameProblem problem)
{
    using grevmir::NameProblem;
    switch (problem) {
    case NameProblem::None:
        // None is no refusal and leads to the empty string at the end, so an empty result means
        // that the name raised no objection.
        break;
    case NameProblem::NotPlain:
        return QStringLiteral("Die Datei %1 hat keinen einfachen Dateinamen und wird nicht "
                              "kopiert.")
            .arg(name);
    case NameProblem::Reserved:
        return QStringLiteral("Die Datei %1 hat einen unter Windows reservierten Namen und wird "
                              "nicht kopiert.")
            .arg(name);
    case NameProblem::ForbiddenCharacter:
        return QStringLiteral("Die Datei %1 hat ein Zeichen im Namen, das Windows nicht erlaubt, "
                              "und wird nicht kopiert.")
            .arg(name);
    case NameProblem::TrailingDotOrBlank:
        return QStringLiteral("Die Datei %1 endet mit einem Punkt oder Leerzeichen, das Windows "
                              "weglässt, und wird nicht kopiert.")
            .arg(name);
    }
    return {};
}

QString FailureText::archiveFailure(const QString &archive, const std::error_code &error)
{
    // The limit comes from the constant itself, so the sentence follows when MaxArchiveEntries
    // changes.
    if (error == grevmir::UnpackError::TooManyEntries)
        return QStringLiteral("Das Archiv %1 hat mehr als %2 Einträge und wird nicht ausgepackt.")
            .arg(archive, DropText::number(grevmir::MaxArchiveEntries));
    if (error == grevmir::UnpackError::NotAnArchive)
        return QStringLiteral("Die Datei %1 ist kein lesbares ZIP-Archiv.").arg(archive);
    // Here the limit refuses the archive as a whole; entryFailure words the same error for a
    // single entry.
    if (error == grevmir::UnpackError::ArchiveTooLarge)
        return QStringLiteral("Das Archiv %1 würde mehr als %2 schreiben und wird nicht "
                              "ausgepackt.")
            .arg(archive, limitText());
    // The line names the helper program by asking ArchiverStart for it, so the player can look for
    // that file in the program folder.
    if (error == grevmir::UnpackError::UnpackerFailed)
        return QStringLiteral("Das Archiv %1 kann nicht ausgepackt werden: Das Programm %2 im "
                              "Programmordner fehlt oder brach ab.")
            .arg(archive, QString::fromStdString(ArchiverStart::unpackerName()));
    // Any other error is taken as a failure to read the archive and shown with the system's text.
    return QStringLiteral("Das Archiv %1 kann nicht gelesen werden: %2")
        .arg(archive, describe(error));
}

QString FailureText::entryFailure(const QString &archive, const QString &entry,
                                  const std::error_code &error, bool taken)
{
    using grevmir::UnpackError;
    // The start of the sentence that the branches below complete; each of them therefore begins
    // with a blank and a verb.
    const QString of = QStringLiteral("Der Eintrag %1 im Archiv %2").arg(entry, archive);
    if (error == UnpackError::UnsafeName)
        return of + QStringLiteral(" ist kein einfacher Dateiname und wird nicht ausgepackt.");
    if (error == UnpackError::ReservedName)
        return of + QStringLiteral(" ist unter Windows ein reservierter Name und wird nicht "
                                   "ausgepackt.");
    if (error == UnpackError::ForbiddenCharacter)
        return of + QStringLiteral(" enthält ein Zeichen, das Windows nicht erlaubt, und wird "
                                   "nicht ausgepackt.");
    if (error == UnpackError::TrailingDotOrBlank)
        return of + QStringLiteral(" endet mit einem Punkt oder Leerzeichen, das Windows "
                                   "weglässt, und wird nicht ausgepackt.");
    if (error == UnpackError::SharedData)
        return of + QStringLiteral(" teilt seine Daten mit einem anderen Eintrag und wird nicht "
                                   "ausgepackt.");
    // The arg call binds to the literal before the addition, so it fills only the limit and never
    // touches a "%1" in the entry's or the archive's name.
    if (error == UnpackError::ArchiveTooLarge)
        return of + QStringLiteral(" wird nicht ausgepackt: Die Spielstände eines Archivs dürfen "
                                   "zusammen höchstens %1 groß sein.")
                        .arg(limitText());
    if (error == std::errc::file_too_large)
        return of + QStringLiteral(" ist größer als 64 MiB und wird nicht ausgepackt.");
    if (error == UnpackError::EntryUnreadable)
        return of + QStringLiteral(" kann nicht gelesen werden.");
    // What remains is treated as a failure to write. This line names the entry alone, without its
    // archive, as for a save dropped by itself.
    return writeFailureText(entry, error, taken);
}

QString FailureText::noSaves(const QString &archive)
{
    return QStringLiteral("Das Archiv %1 enthält keinen Spielstand.").arg(archive);
}

QString FailureText::alreadyThere(const QString &name)
{
    return QStringLiteral("Die Datei %1 ist schon in diesem Ordner.").arg(name);
}

QString FailureText::notReplaced(const QString &name, const std::error_code &error)
{
    // This case has its own sentence because the reason lies with the trash; other errors quote
    // the system's text below. Both promise that the old file is unchanged, so call this only
    // while it is still in its place.
    if (error == TrashError::CannotTake)
        return QStringLiteral("Die Datei %1 wird nicht ersetzt: Der Papierkorb kann die alte "
                              "nicht aufnehmen. Sie bleibt, wie sie war.")
            .arg(name);
    return QStringLiteral("Die Datei %1 wird nicht ersetzt, die alte bleibt, wie sie war: %2")
        .arg(name, describe(error));
}

QString FailureText::notReplacedOldInTrash(const QString &name, const std::error_code &error)
{
    // Counterpart of notReplaced for a failure after the old file has gone to the trash: it tells
    // the player where that file is now.
    return QStringLiteral("Die alte Datei %1 liegt im Papierkorb, von wo sie sich zurücklegen "
                          "lässt; die neue kann nicht an ihren Platz: %2")
        .arg(name, describe(error));
}

QString FailureText::openRefusal(const QString &name, OpenRefusal why)
{
    switch (why) {
    case OpenRefusal::Missing:
        return QStringLiteral("Die Datei %1 gibt es nicht.").arg(name);
    case OpenRefusal::NotRegular:
        return QStringLiteral("%1 ist keine gewöhnliche Datei und wird nicht geöffnet.").arg(name);
    // Leaves the switch for the last line, which also serves a value outside the enumeration.
    case OpenRefusal::OtherKind:
        break;
    }
    return QStringLiteral("%1 ist weder ein Spielstand (.sav) noch ein Archiv (.zip).").arg(name);
}

QString FailureText::openWhileBusy()
{
    return QStringLiteral("Die Dateien werden nicht übernommen: Es wird gerade anderes in "
                          "diesen Ordner gebracht.");
}

QString FailureText::reservedName(const QString &name)
{
    return QStringLiteral("Der Name %1 ist unter Windows ein reservierter Name.").arg(name);
}

QString FailureText::trashCannotTake(const QString &name)
{
    return QStringLiteral("Die Datei ") + name +
           QStringLiteral(" kann nicht in den Papierkorb verschoben werden.");
}

QString FailureText::archiverEnded(int status)
{
    // The status goes in as plain digits without DropText::number, so 1000 reads "1000" and not
    // "1.000".
    return QStringLiteral("Das Archivprogramm endete mit dem Status %1.").arg(status);
}

QString FailureText::archiverCrashed()
{
    return QStringLiteral("Das Archivprogramm ist abgestürzt.");
}

QString FailureText::noMailProgram(const QString &why, const QString &archive)
{
    // Both values go in by one arg call, so percent signs in why cannot take the place meant for
    // the archive's name.
    return QStringLiteral("Kein E-Mail-Programm gefunden: %1\n\nDas Archiv \u201E%2\u201C liegt im "
                          "Ordner, der jetzt geöffnet wird. Bitte hängen Sie es von Hand an eine "
                          "neue Nachricht an.")
        .arg(why, archive);
}

} // namespace grevmir
