#include "RenameDialog.h"

#include "FailureBox.h"
#include "NativePath.h"
#include "QtSaveName.h"
#include "RenameSave.h"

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

QString RenameDialog::act()
{
    const std::filesystem::path in = nativePath(folder());
    const std::filesystem::path newName = nativePath(lowerText());
    if (const std::error_code error = grevmir::renameSave(in, upperFile(), newName))
        return FailureBox::describe(error);
    emit saveRenamed(in / upperFile(), in / newName);
    return {};
}
