#pragma once

#include "actions/FileJob.h"

#include <QObject>
#include <QString>

#include <filesystem>

class QWidget;

namespace grevmir {

// Deleting a save after the player confirms it: a DeleteJob moves it into the trash where the
// trash can take it, or removes it for good after a second question.
class DeleteAction : public QObject
{
    Q_OBJECT

public:
    // parent is the window the questions stand in front of.
    explicit DeleteAction(QWidget *parent);

    // Asks, then deletes the save file in folder, which the player knows as name.
    void run(const QString &folder, const QString &name, const std::filesystem::path &file);

signals:
    // The delete has ended: the save removed, or why it is still there. Nothing follows where
    // the player answered no.
    void finished(const FileJob::Outcome &outcome);

private:
    void onTrashed(const std::filesystem::path &path, const QString &name,
                   const FileJob::Outcome &outcome);

    QWidget *m_window = nullptr;
};

} // namespace grevmir
