#include "ZipDialog.h"

#include "ArchiveName.h"
#include "ArchiverLauncher.h"
#include "NativePath.h"
#include <QDir>

namespace {

const int ZipSuffixLength = 4; // ".zip"

FileNameDialog::Captions zipCaptions()
{
    return {QStringLiteral("frmZip"),  QStringLiteral("Datei zippen"), QStringLiteral("SAV-Datei:"),
            QStringLiteral("txtFile"), QStringLiteral("&ZIP-Archiv:"), QStringLiteral("txtZip")};
}

} // namespace

ZipDialog::ZipDialog(const QString &programFolder, QWidget *parent)
    : FileNameDialog(zipCaptions(), parent), m_launcher(new ArchiverLauncher(programFolder, this))
{
    connect(m_launcher, &ArchiverLauncher::archiverFailed, this, &ZipDialog::archiverFailed);
    connect(m_launcher, &ArchiverLauncher::archiverWaiting, this, &ZipDialog::archiverWaiting);
    connect(m_launcher, &ArchiverLauncher::archiveWritten, this, &ZipDialog::archiveWritten);
}

void ZipDialog::openFor(const QString &fileName, const QString &description,
                        const std::filesystem::path &file)
{
    const QString archive = archiveNameFor(description, fileName);
    // The caret stands at the end of the proposed name, in front of ".zip".
    present(fileName, file, archive, static_cast<int>(archive.size()) - ZipSuffixLength);
}

QString ZipDialog::act()
{
    const std::filesystem::path savePath = nativePath(folder()) / upperFile();
    const QString archivePath = QDir(folder()).filePath(lowerText());
    return m_launcher->start(archivePath, savePath);
}
