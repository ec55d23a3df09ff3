#include "DeleteAction.h"

#include "FailureBox.h"
#include "FileListAccess.h"
#include "NativePath.h"
#include "RemoveSave.h"

#include <QString>

void DeleteAction::run(QWidget *parent, FileListAccess &files)
{
    const QString name = files.selectedFileName();
    if (name.isEmpty())
        return;
    const std::filesystem::path path = nativePath(files.fileListFolder()) / files.selectedFile();
    const QString title = QStringLiteral("Löschen");
    if (!FailureBox::ask(parent, title,
                         QStringLiteral("Datei ") + name + QStringLiteral(" löschen?")))
        return;
    std::error_code error;
    switch (grevmir::trashSave(path, error)) {
    case grevmir::TrashResult::Trashed:
        break;
    case grevmir::TrashResult::Failed:
        FailureBox::show(parent, error);
        return;
    case grevmir::TrashResult::CannotTake:
        // The first "Ja" was given for a delete that can be undone; this one cannot.
        if (!FailureBox::ask(parent, title,
                             QStringLiteral("Die Datei ") + name +
                                 QStringLiteral(" kann nicht in den Papierkorb verschoben "
                                                "werden. Endgültig löschen?")))
            return;
        if (const std::error_code deleteError = grevmir::deleteSaveForGood(path)) {
            FailureBox::show(parent, deleteError);
            return;
        }
        break;
    }
    files.refreshFileList();
    files.clearSummary();
}
