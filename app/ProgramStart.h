#pragma once

#include "app/FolderMemory.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <vector>

namespace grevmir {

class MainWindow;

// The program's run: builds the main window on the stored folder, fills it in its load step,
// shows it, and ends the program when the user leaves.
class ProgramStart : public QObject
{
    Q_OBJECT

public:
    // programFolder holds the archiver, and Maps.txt and Path.txt where ProgramFiles does not
    // find them in the player's own folder. Path.txt is read here, so that the window lists only
    // the folder it shows.
    explicit ProgramStart(const QString &programFolder, QObject *parent = nullptr);
    ~ProgramStart() override;

    MainWindow &window() const;

    // The load step (version label), then the window is shown with the focus on the file list.
    void start();
    // Brings the window to the front and opens files there, as MainWindow::openFiles does.
    void openFiles(const std::vector<std::filesystem::path> &files);

signals:
    // Every window is closed; the event loop is to stop now.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void onLeaveRequested();
    void onCloseBoxUsed();
    void endProgram();

    FolderMemory m_memory;
    std::unique_ptr<MainWindow> m_window;
    bool m_ending = false;
};

} // namespace grevmir
