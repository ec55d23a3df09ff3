/*
 * Takes a delete through up to two questions and two jobs. The first job tries the trash, and its
 * outcome goes to onTrashed, which passes it on or, where the trash cannot take the save, asks
 * again and starts a second job that removes it for good. Path and name travel along in the
 * lambda, not in fields.
 */
#include "actions/DeleteAction.h"

#include "actions/DeleteJob.h"
#include "platform/Trash.h"
#include "ui/FailureBox.h"
#include "ui/NativePath.h"

#include <QWidget>

namespace grevmir {

namespace {

QString title()
{
    return QStringLiteral("Löschen");
}

} // namespace

DeleteAction::DeleteAction(QWidget *parent) : QObject(parent), m_window(parent) {}

void DeleteAction::run(const QString &folder, const QString &name,
                       const std::filesystem::path &file)
{
    // Named before the question: the list may follow another folder while it is open.
    const std::filesystem::path path = nativePath(folder) / file;
    if (!FailureBox::ask(m_window, title(),
                         QStringLiteral("Datei ") + name + QStringLiteral(" löschen?")))
        return;
    auto *job = new DeleteJob(path, name, DeleteJob::Way::ToTrash, this);
    // Connected before start, as DeleteJob emits finished from within it.
    connect(job, &FileJob::finished, this,
            [this, job, path, name](const FileJob::Outcome &outcome) {
                // Later, not at once: this runs inside the job's own signal.
                job->deleteLater();
                onTrashed(path, name, outcome);
            });
    job->start();
}

void DeleteAction::onTrashed(const std::filesystem::path &path, const QString &name,
                             const FileJob::Outcome &outcome)
{
    // A DeleteJob reports at most one failure, so the front one is the whole list.
    if (outcome.failures.empty() ||
        outcome.failures.front().error != grevmir::TrashError::CannotTake) {
        emit finished(outcome);
        return;
    }
    // The first "Ja" was given for a delete that can be undone; this one cannot.
    if (!FailureBox::ask(m_window, title(),
                         outcome.failures.front().text + QStringLiteral(" Endgültig löschen?")))
        return;
    auto *job = new DeleteJob(path, name, DeleteJob::Way::ForGood, this);
    connect(job, &FileJob::finished, this, [this, job](const FileJob::Outcome &forGood) {
        job->deleteLater();
        emit finished(forGood);
    });
    job->start();
}

} // namespace grevmir
