/*
 * Sets up the shared name dialog for packing a save: openFor() proposes an archive name made from
 * the save's description and file name, and createJob() hands the save and the name as edited to a
 * ZipJob.
 */
#include "actions/ZipDialog.h"

#include "actions/ArchiveName.h"
#include "actions/ZipJob.h"
#include "ui/NativePath.h"

#include <QDir>

namespace grevmir {

namespace {

const int ZipSuffixLength = 4; // ".zip"

FileNameDialog::Captions zipCaptions()
{
    return {QStringLiteral("frmZip"),  QStringLiteral("Datei zippen"), QStringLiteral("SAV-Datei:"),
            QStringLiteral("txtFile"), QStringLiteral("&ZIP-Archiv:"), QStringLiteral("txtZip")};
}

} // namespace

ZipDialog::ZipDialog(const QString &programFolder, QWidget *parent)
    : FileNameDialog(zipCaptions(), parent), m_programFolder(programFolder)
{
}

void ZipDialog::openFor(const QString &fileName, const QString &description,
                        const std::filesystem::path &file)
{
    // The caret position counts on the name ending in ".zip": "Spiel.zip" has 9 characters, so the
    // caret goes to 5.
    const QString archive = archiveNameFor(description, fileName);
    // The caret stands at the end of the proposed name, in front of ".zip".
    present(fileName, file, archive, static_cast<int>(archive.size()) - ZipSuffixLength);
}

FileJob *ZipDialog::createJob()
{
    const std::filesystem::path savePath = nativePath(folder()) / upperFile();
    // A plain name lands beside the save; filePath returns an absolute path unchanged.
    const QString archivePath = QDir(folder()).filePath(lowerText());
    return new ZipJob(m_programFolder, archivePath, savePath);
}

} // namespace grevmir
