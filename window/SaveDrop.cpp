/*
 * Turns dropped URLs into new files in a folder and gathers the new names and German failure lines
 * in one Result. takes judges by URL and suffix alone and touches no file, while bringIn goes
 * through the URLs in order and hands each local one to copySave or unpackArchive. Errors travel
 * as std::error_code and become text only in the functions that build the failure lines, so a
 * failed file adds its line and the loop goes on. No box is opened here; showing the lines is left
 * to the caller.
 */
#include "SaveDrop.h"

#include "ArchiverStart.h"
#include "FailureBox.h"
#include "FileRead.h"
#include "FileUrl.h"
#include "NativePath.h"
#include "NewFile.h"
#include "UnpackError.h"
#include "UnpackReport.h"
#include "UnpackSaves.h"

#include <QMimeData>
#include <QProcess>

namespace {

enum class Kind { Other, Save, Archive };

// Judges by the suffix alone, in any case: "Runde 2.SAV" is a Save and "a.sav.zip" an Archive. The
// contents are not looked at, so a file with the wrong suffix fails only when it is copied or
// unpacked.
Kind kindOf(const QUrl &url)
{
    const QString name = url.fileName();
    if (name.endsWith(QLatin1String(".sav"), Qt::CaseInsensitive))
        return Kind::Save;
    if (name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        return Kind::Archive;
    return Kind::Other;
}

QString takenText(const QString &name)
{
    return QStringLiteral("Die Datei %1 gibt es in diesem Ordner schon.").arg(name);
}

// Shared by copied saves and unpacked entries, so that a name already taken reads the same for
// both.
QString writeFailureText(const QString &name, const std::error_code &error)
{
    if (error == std::errc::file_exists)
        return takenText(name);
    // One arg call fills both places in a single pass: a save named "50%2.sav" keeps its "%2"
    // instead of having the error text put there.
    return QStringLiteral("Die Datei %1 kann nicht in diesen Ordner geschrieben werden: %2")
        .arg(name, FailureBox::describe(error));
}

// Expects one of the two errors to be set. The read error goes first, so writeError is described
// only when reading raised none.
QString copyFailureText(const QString &name, const grevmir::NewFileCopy &copy)
{
    // The 64 MiB is written out here and in entryFailureText, while copySave passes
    // grevmir::MaxSaveBytes as the limit: a change of that constant does not reach the texts.
    if (copy.readError == std::errc::file_too_large)
        return QStringLiteral("Die Datei %1 ist größer als 64 MiB und wird nicht kopiert.")
            .arg(name);
    if (copy.readError == grevmir::notRegularFileError())
        return QStringLiteral("%1 ist keine gewöhnliche Datei und wird nicht kopiert.").arg(name);
    if (copy.readError)
        return QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
            .arg(name, FailureBox::describe(copy.readError));
    return writeFailureText(name, copy.writeError);
}

QString archiveFailureText(const QString &archive, const std::error_code &error)
{
    if (error == grevmir::UnpackError::TooManyEntries)
        return QStringLiteral("Das Archiv %1 hat mehr als %2 Einträge und wird nicht ausgepackt.")
            .arg(archive)
            .arg(grevmir::MaxArchiveEntries);
    if (error == grevmir::UnpackError::NotAnArchive)
        return QStringLiteral("Die Datei %1 ist kein lesbares ZIP-Archiv.").arg(archive);
    // unpackWith sets this one itself when the program gives no usable report.
    if (error == grevmir::UnpackError::UnpackerFailed)
        return QStringLiteral("Das Archiv %1 kann nicht ausgepackt werden: Das Programm %2 im "
                              "Programmordner fehlt oder brach ab.")
            .arg(archive, QString::fromStdString(ArchiverStart::unpackerName()));
    return QStringLiteral("Das Archiv %1 kann nicht gelesen werden: %2")
        .arg(archive, FailureBox::describe(error));
}

// For one entry of an archive that was itself readable; what is no matter of the archive falls
// through to the wording for failed writes.
QString entryFailureText(const QString &archive, const QString &entry, const std::error_code &error)
{
    if (error == grevmir::UnpackError::UnsafeName)
        return QStringLiteral("Der Eintrag %1 im Archiv %2 ist kein einfacher Dateiname und wird "
                              "nicht ausgepackt.")
            .arg(entry, archive);
    if (error == std::errc::file_too_large)
        return QStringLiteral("Der Eintrag %1 im Archiv %2 ist größer als 64 MiB und wird nicht "
                              "ausgepackt.")
            .arg(entry, archive);
    if (error == grevmir::UnpackError::EntryUnreadable)
        return QStringLiteral("Der Eintrag %1 im Archiv %2 kann nicht gelesen werden.")
            .arg(entry, archive);
    return writeFailureText(entry, error);
}

void copySave(const QUrl &url, const std::filesystem::path &folder, SaveDrop::Result &result)
{
    const std::filesystem::path source = localFileOf(url);
    const grevmir::NewFileCopy copy = grevmir::copyToNewFile(source, folder, grevmir::MaxSaveBytes);
    if (copy.readError || copy.writeError)
        result.failures.append(copyFailureText(url.fileName(), copy));
    else
        result.added.push_back(source.filename());
}

// The window waits for it, as for any unpacking: an archive of a thousand saves takes moments.
grevmir::UnpackResult unpackWith(const std::filesystem::path &unpacker,
                                 const std::filesystem::path &archive,
                                 const std::filesystem::path &folder)
{
    QProcess process;
    ArchiverStart::prepare(process, unpacker, archive, folder);
    process.start();
    // The wait has no time limit. It returns false when the program could not be started, so a
    // missing unpacker ends in the same failure as a crash or a nonzero exit code.
    if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0) {
        // Output that does not parse as a report gives no value and falls through to the failure
        // below, even after exit code 0.
        if (std::optional<grevmir::UnpackResult> result =
                grevmir::UnpackReport::read(process.readAllStandardOutput().toStdString()))
            return *result;
    }
    return {make_error_code(grevmir::UnpackError::UnpackerFailed), {}};
}

void unpackArchive(const QUrl &url, const std::filesystem::path &folder,
                   const std::filesystem::path &unpacker, SaveDrop::Result &result)
{
    const QString archive = url.fileName();
    const grevmir::UnpackResult unpacked = unpackWith(unpacker, localFileOf(url), folder);
    // An error of the whole archive gives one line and ends here; going on with an empty list
    // would also claim that the archive holds no save.
    if (unpacked.error) {
        result.failures.append(archiveFailureText(archive, unpacked.error));
        return;
    }
    if (unpacked.saves.empty())
        result.failures.append(
            QStringLiteral("Das Archiv %1 enthält keinen Spielstand.").arg(archive));
    // Each entry stands for itself: of three saves with one name already taken, two go to added
    // and one to failures.
    for (const grevmir::UnpackedSave &save : unpacked.saves) {
        if (save.error)
            result.failures.append(
                entryFailureText(archive, QString::fromStdString(save.entry), save.error));
        else
            result.added.push_back(save.name);
    }
}

} // namespace

bool SaveDrop::takes(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    // One suitable file is enough to accept a mixed drop, since bringIn skips the rest.
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) {
        return url.isLocalFile() && kindOf(url) != Kind::Other;
    });
}

SaveDrop::Result SaveDrop::bringIn(const QList<QUrl> &urls, const std::filesystem::path &folder,
                                   const QString &programFolder)
{
    const std::filesystem::path unpacker =
        nativePath(ArchiverStart::pathIn(programFolder, ArchiverStart::unpackerName()));
    Result result;
    for (const QUrl &url : urls) {
        // The same test as in takes: of a local "a.sav", a local "b.txt" and a web link to
        // "c.zip", only "a.sav" is brought in.
        if (!url.isLocalFile())
            continue;
        switch (kindOf(url)) {
        case Kind::Save:
            copySave(url, folder, result);
            break;
        case Kind::Archive:
            unpackArchive(url, folder, unpacker, result);
            break;
        case Kind::Other:
            break;
        }
    }
    return result;
}
