#include "DeleteAction.h"

#include "FailureBox.h"
#include "NativePath.h"
#include "RemoveSave.h"

#include <QWidget>

DeleteAction::DeleteAction(QWidget *parent) : QObject(parent), m_window(parent) {}

void DeleteAction::run(const QString &folder, const QString &name,
                       const std::filesystem::path &file)
{
    // Named before the question: the list may follow another folder while it is open.
    const std::filesystem::path path = nativePath(folder) / file;
    const QString title = QStringLiteral("Löschen");
    if (!FailureBox::ask(m_window, title,
                         QStringLiteral("Datei ") + name + QStringLiteral(" löschen?")))
        return;
    std::error_code error;
    switch (grevmir::trashSave(path, error)) {
    case grevmir::TrashResult::Trashed:
        break;
    case grevmir::TrashResult::Failed:
        emit failed(error);
        return;
    case grevmir::TrashResult::CannotTake:
        // The first "Ja" was given for a delete that can be undone; this one cannot.
        if (!FailureBox::ask(m_window, title,
                             QStringLiteral("Die Datei ") + name +
                                 QStringLiteral(" kann nicht in den Papierkorb verschoben "
                                                "werden. Endgültig löschen?")))
            return;
        if (const std::error_code deleteError = grevmir::deleteSaveForGood(path)) {
            emit failed(deleteError);
            return;
        }
        break;
    }
    emit saveRemoved(path);
}
