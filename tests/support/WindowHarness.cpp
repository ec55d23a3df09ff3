/*
 * Sets up Maps.txt, the current folder and then the window, which it shows and waits for until it
 * is active. If Maps.txt cannot be written, there is no window and isReady() stays false, so check
 * that before driving it.
 */
#include "tests/support/WindowHarness.h"

#include <QFileInfo>

#include <QFile>

#include "window/FileList.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace grevmir {

namespace {

const char MapsText[] = "NORD01,Nordmark\r\n"
                        "SUMPF1,\"Sumpfland, West\"\r\n";

} // namespace

WindowHarness::WindowHarness() : m_startFolder(QDir::currentPath())
{
    if (!m_program.write("Maps.txt", MapsText))
        return;
    QDir::setCurrent(savesFolder());

    m_window = std::make_unique<MainWindow>(programFolder());
    drive(m_window.get());
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    m_ready = QTest::qWaitForWindowActive(m_window.get());
}

WindowHarness::~WindowHarness()
{
    // The window goes first, then the process leaves the saves folder; the temporary folders are
    // destroyed only after this body.
    m_window.reset();
    QDir::setCurrent(m_startFolder);
}

bool WindowHarness::writeSave(const QString &name, const SaveBuilder &save, std::size_t size) const
{
    return m_saves.write(QtPath::toStd(name), save.bytes(size));
}

bool WindowHarness::addProgramFile(const QString &path) const
{
    // QFile::copy does not overwrite, so adding the same file name twice gives false.
    return QFile::copy(path, QDir(programFolder()).filePath(QFileInfo(path).fileName()));
}

void WindowHarness::refresh()
{
    window().findChild<FileList *>(QStringLiteral("File1"))->refresh();
}

} // namespace grevmir
