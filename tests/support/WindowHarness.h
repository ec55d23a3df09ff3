#pragma once

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/WindowDriver.h"
#include "window/MainWindow.h"

#include <QString>

#include <memory>

namespace grevmir {

// A shown, active main window whose program folder holds a Maps.txt and whose lists have a
// folder of saves open, both temporary. The process starts in the saves folder.
class WindowHarness : public WindowDriver
{
public:
    WindowHarness();
    ~WindowHarness();
    WindowHarness(const WindowHarness &) = delete;
    WindowHarness &operator=(const WindowHarness &) = delete;

    bool isReady() const { return m_ready; }
    QString programFolder() const { return QtPath::fromStd(m_program.path()); }
    QString savesFolder() const { return QtPath::fromStd(m_saves.path()); }
    const TempFolder &saves() const { return m_saves; }
    QString savePath(const QString &name) const
    {
        return QtPath::fromStd(m_saves.filePath(QtPath::toStd(name)));
    }

    // Writes a save into the saves folder.
    bool writeSave(const QString &name, const SaveBuilder &save,
                   std::size_t size = grevmir::SaveRecord::MinimumSize) const;
    // Reads the file list again, as the window does after a file action.
    void refresh();
    // Copies a program beside the window's program (the unpacker, the archiver), where the window
    // starts it from.
    bool addProgramFile(const QString &path) const;

private:
    QString m_startFolder;
    TempFolder m_program;
    TempFolder m_saves;
    std::unique_ptr<MainWindow> m_window;
    bool m_ready = false;
};

} // namespace grevmir
