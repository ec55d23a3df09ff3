#include "RenameDialog.h"

#include "NativePath.h"
#include "QtSaveName.h"
#include "RenameJob.h"

namespace {

FileNameDialog::Captions renameCaptions()
{
    return {QStringLiteral("frmRename"),    QStringLiteral("Umbenennen"),
            QStringLiteral("alte Datei:"),  QStringLiteral("txtOldFile"),
            QStringLiteral("&neue Datei:"), QStringLiteral("txtNewFile")};
}

} // namespace

RenameDialog::RenameDialog(QWidget *parent) : FileNameDialog(renameCaptions(), parent) {}

void RenameDialog::openFor(const QString &fileName, const std::filesystem::path &file)
{
    // The player types the name in front of the ending.
    present(fileName, file, saveExtension(), 0);
}

FileJob *RenameDialog::createJob()
{
    return new RenameJob(nativePath(folder()), upperFile(), nativePath(lowerText()));
}
