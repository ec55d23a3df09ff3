#include "RenameDialog.h"

#include "FailureBox.h"
#include "FileListAccess.h"
#include "NativePath.h"
#include "RenameSave.h"

namespace {

FileNameDialog::Captions renameCaptions()
{
    return {QStringLiteral("frmRename"),    QStringLiteral("Umbenennen"),
            QStringLiteral("alte Datei:"),  QStringLiteral("txtOldFile"),
            QStringLiteral("&neue Datei:"), QStringLiteral("txtNewFile")};
}

} // namespace

RenameDialog::RenameDialog(FileListAccess &files, QWidget *parent)
    : FileNameDialog(files, renameCaptions(), parent)
{
}

void RenameDialog::openFor(const QString &fileName, const std::filesystem::path &file)
{
    // The player types the name in front of the ending.
    present(fileName, file, QStringLiteral(".sav"), 0);
}

QString RenameDialog::act()
{
    // The folder the main window shows now, which may have changed since the dialog opened.
    const std::error_code error = grevmir::renameSave(nativePath(files().fileListFolder()),
                                                      upperFile(), nativePath(lowerText()));
    if (error)
        return FailureBox::describe(error);
    files().refreshFileList();
    files().clearSummary();
    return {};
}
