#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <system_error>

class QWidget;

// Deleting a save after the player confirms it: into the trash where it can take the save, for
// good only after a second question.
class DeleteAction : public QObject
{
    Q_OBJECT

public:
    // parent is the window the questions stand in front of.
    explicit DeleteAction(QWidget *parent);

    // Asks, then deletes the save file in folder, which the player knows as name.
    void run(const QString &folder, const QString &name, const std::filesystem::path &file);

signals:
    // The save at path is gone from its folder.
    void saveRemoved(const std::filesystem::path &path);
    // The save at path could not be removed; it is still there.
    void failed(const std::error_code &error);

private:
    QWidget *m_window = nullptr;
};
