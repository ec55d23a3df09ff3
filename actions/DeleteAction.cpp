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
    if (!FailureBox::ask(parent, QStringLiteral("Löschen"),
                         QStringLiteral("Datei ") + name + QStringLiteral(" löschen?")))
        return;
    const std::error_code error = grevmir::removeSave(path);
    if (error) {
        FailureBox::show(parent, error);
        return;
    }
    files.refreshFileList();
    files.clearSummary();
}
