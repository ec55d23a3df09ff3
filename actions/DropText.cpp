#include "DropText.h"

#include "ArchiverStart.h"
#include "FailureBox.h"
#include "FileRead.h"
#include "UnpackError.h"
#include "UnpackSaves.h"

#include <QLocale>

namespace {

QString takenText(const QString &name)
{
    return QStringLiteral("Die Datei %1 gibt es in diesem Ordner schon.").arg(name);
}

// A name that is taken says so; any other failure, also one that the system words as an existing
// file (Windows for a device name), is the system's own.
QString writeFailureText(const QString &name, const std::error_code &error, bool taken)
{
    if (error == std::errc::file_exists && taken)
        return takenText(name);
    return QStringLiteral("Die Datei %1 kann nicht in diesen Ordner geschrieben werden: %2")
        .arg(name, FailureBox::describe(error));
}

QString limitText()
{
    return QStringLiteral("%1 MiB").arg(DropText::number(
        static_cast<qsizetype>(grevmir::MaxArchiveBytes / (std::size_t{1} << 20))));
}

// "von 1.000 Spielständen", "von 1 Spielstand".
QString ofSaves(qsizetype done, qsizetype total)
{
    return QStringLiteral("%1 von %2 %3")
        .arg(DropText::number(done), DropText::number(total),
             total == 1 ? QStringLiteral("Spielstand") : QStringLiteral("Spielständen"));
}

} // namespace

QString DropText::number(qsizetype value)
{
    return QLocale(QLocale::German).toString(static_cast<qlonglong>(value));
}

QString DropText::copyFailure(const QString &name, const grevmir::NewFileCopy &copy, bool taken)
{
    if (copy.readError == std::errc::file_too_large)
        return QStringLiteral("Die Datei %1 ist größer als 64 MiB und wird nicht kopiert.")
            .arg(name);
    if (copy.readError == grevmir::notRegularFileError())
        return QStringLiteral("%1 ist keine gewöhnliche Datei und wird nicht kopiert.").arg(name);
    if (copy.readError)
        return QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
            .arg(name, FailureBox::describe(copy.readError));
    return writeFailureText(name, copy.writeError, taken);
}

QString DropText::nameRefusal(const QString &name, grevmir::NameProblem problem)
{
    using grevmir::NameProblem;
    switch (problem) {
    case NameProblem::None:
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

QString DropText::archiveFailure(const QString &archive, const std::error_code &error)
{
    if (error == grevmir::UnpackError::TooManyEntries)
        return QStringLiteral("Das Archiv %1 hat mehr als %2 Einträge und wird nicht ausgepackt.")
            .arg(archive, number(grevmir::MaxArchiveEntries));
    if (error == grevmir::UnpackError::NotAnArchive)
        return QStringLiteral("Die Datei %1 ist kein lesbares ZIP-Archiv.").arg(archive);
    if (error == grevmir::UnpackError::ArchiveTooLarge)
        return QStringLiteral("Das Archiv %1 würde mehr als %2 schreiben und wird nicht "
                              "ausgepackt.")
            .arg(archive, limitText());
    if (error == grevmir::UnpackError::UnpackerFailed)
        return QStringLiteral("Das Archiv %1 kann nicht ausgepackt werden: Das Programm %2 im "
                              "Programmordner fehlt oder brach ab.")
            .arg(archive, QString::fromStdString(ArchiverStart::unpackerName()));
    return QStringLiteral("Das Archiv %1 kann nicht gelesen werden: %2")
        .arg(archive, FailureBox::describe(error));
}

QString DropText::entryFailure(const QString &archive, const QString &entry,
                               const std::error_code &error, bool taken)
{
    using grevmir::UnpackError;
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
    if (error == UnpackError::ArchiveTooLarge)
        return of + QStringLiteral(" wird nicht ausgepackt: Die Spielstände eines Archivs dürfen "
                                   "zusammen höchstens %1 groß sein.")
                        .arg(limitText());
    if (error == std::errc::file_too_large)
        return of + QStringLiteral(" ist größer als 64 MiB und wird nicht ausgepackt.");
    if (error == UnpackError::EntryUnreadable)
        return of + QStringLiteral(" kann nicht gelesen werden.");
    return writeFailureText(entry, error, taken);
}

QString DropText::noSaves(const QString &archive)
{
    return QStringLiteral("Das Archiv %1 enthält keinen Spielstand.").arg(archive);
}

QString DropText::unpacking(const QString &archive, qsizetype done, std::optional<qsizetype> total)
{
    if (!total)
        return QStringLiteral("%1 wird ausgepackt \u2026").arg(archive);
    return QStringLiteral("%1 wird ausgepackt: %2").arg(archive, ofSaves(done, *total));
}

QString DropText::copying(qsizetype done, qsizetype total)
{
    if (total == 1)
        return QStringLiteral("Spielstand wird kopiert: %1 von 1").arg(number(done));
    return QStringLiteral("Spielstände werden kopiert: %1 von %2").arg(number(done), number(total));
}

QString DropText::cancelled(bool archives, bool copies, qsizetype done, qsizetype total)
{
    if (archives && !copies)
        return QStringLiteral("Auspacken abgebrochen: %1 ausgepackt.").arg(ofSaves(done, total));
    if (copies && !archives)
        return QStringLiteral("Kopieren abgebrochen: %1 kopiert.").arg(ofSaves(done, total));
    return QStringLiteral("Abgebrochen: %1 übernommen.").arg(ofSaves(done, total));
}
