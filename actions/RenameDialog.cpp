/*
 * Sets up the shared name dialog for renaming: openFor() fills it with the save's name and an
 * empty proposal before the ending, and createJob() turns the fields into a RenameJob.
 */
#include "actions/RenameDialog.h"

#include "actions/RenameJob.h"
#include "ui/NativePath.h"
#include "ui/QtSaveName.h"

namespace grevmir {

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
    // The typed name goes on unchecked, as RenameJob refuses a bad one and reports it in its
    // outcome.
    return new RenameJob(nativePath(folder()), upperFile(), nativePath(lowerText()));
}

} // namespace grevmir
