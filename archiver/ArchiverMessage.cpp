/*
 * Turns the outcome of packing a save into the German text that the user reads. The failure code
 * picks the sentence, file names go in quoted, and where the code alone does not explain the
 * trouble, the system's or libzip's error is added after a colon. Nothing here keeps state, so
 * each text depends on its arguments alone.
 */
#include "archiver/ArchiverMessage.h"
#include "platform/ShownName.h"
#include "platform/SystemErrorText.h"

#include "save/Text.h"

#include <zip.h>

namespace grevmir {

namespace {

// The name as the window lists it and the archive's entry holds it.
std::string quoted(const std::filesystem::path &path)
{
    // German quotation marks: U+201E opens low, and U+201C, which opens in English, closes here.
    return "\u201E" + grevmir::toUtf8(grevmir::shownName(path)) + "\u201C";
}

// libzip's own words for what the system did not name, in German where a user may meet them.
std::string zipErrorText(int code)
{
    switch (code) {
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
    case ZIP_ER_CRC:
    case ZIP_ER_COMPRESSED_DATA:
        return "Das Archiv ist beschädigt.";
    case ZIP_ER_MULTIDISK:
        return "Das Archiv ist auf mehrere Dateien verteilt.";
    case ZIP_ER_COMPNOTSUPP:
        return "Das Archiv ist mit einem unbekannten Verfahren gepackt.";
    case ZIP_ER_ENCRNOTSUPP:
        return "Das Archiv ist mit einem unbekannten Verfahren verschlüsselt.";
    default: {
        // The text belongs to the error object, so it is copied into a string before
        // zip_error_fini frees it.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return text;
    }
    }
}

std::string causeText(const ArchiveResult &result)
{
    // The system's error goes first: addToArchive fills zipError only when cause is empty, so
    // zipError is still 0 here if cause is set.
    if (result.cause)
        return grevmir::toUtf8(grevmir::systemErrorText(result.cause));
    return zipErrorText(result.zipError);
}

std::string secondsText(std::chrono::milliseconds waited)
{
    // Whole seconds, rounded down: 60000 ms gives "60 Sekunden", 1999 ms gives "1 Sekunde", 999 ms
    // gives "0 Sekunden".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(waited).count();
    return std::to_string(seconds) + (seconds == 1 ? " Sekunde" : " Sekunden");
}

} // namespace

std::string ArchiverMessage::failure(const ArchiveResult &result,
                                     const std::filesystem::path &archive,
                                     const std::filesystem::path &save)
{
    switch (result.failure) {
    case ArchiveFailure::None:
        return {};
    case ArchiveFailure::SaveUnreadable:
        return "Die Datei " + quoted(save) + " kann nicht gelesen werden: " + causeText(result);
    case ArchiveFailure::SaveNotRegular:
        return "Die Datei " + quoted(save) +
               " kann nicht gepackt werden: Sie ist keine gewöhnliche Datei.";
    case ArchiveFailure::SaveIsTheArchive:
        return "Die Datei " + quoted(save) +
               " kann nicht gepackt werden: Sie ist das Archiv selbst.";
    case ArchiveFailure::ArchiveNotRegular:
        return "Das Archiv " + quoted(archive) +
               " kann nicht geschrieben werden: Dort steht keine gewöhnliche Datei.";
    case ArchiveFailure::NotAnArchive:
        // True also when libzip finds out only on opening, since it works on the copy and not on
        // the user's file.
        return "Die Datei " + quoted(archive) + " ist kein ZIP-Archiv und bleibt unverändert.";
    case ArchiveFailure::ArchiveUnreadable:
        return "Das Archiv " + quoted(archive) + " kann nicht gelesen werden: " + causeText(result);
    case ArchiveFailure::ArchiveUnwritable:
        return "Das Archiv " + quoted(archive) +
               " kann nicht geschrieben werden: " + causeText(result);
    case ArchiveFailure::FolderBusy:
        // The time is the full turnLimit that addToArchive puts into waited for this failure only.
        return "Das Archiv " + quoted(archive) +
               " kann nicht geschrieben werden: Ein anderes Programm schreibt seit " +
               secondsText(result.waited) + " in diesen Ordner.";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::string ArchiverMessage::usage()
{
    return "Aufruf: zip ARCHIV DATEI\n"
           "Packt DATEI unter ihrem Namen in das ZIP-Archiv ARCHIV; ein Eintrag gleichen Namens "
           "wird ersetzt.";
}

} // namespace grevmir
