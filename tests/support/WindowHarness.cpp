#include "WindowHarness.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

const char MapsText[] = "NORD01,Nordmark\r\n"
                        "SUMPF1,\"Sumpfland, West\"\r\n";

} // namespace

WindowHarness::WindowHarness() : m_startFolder(QDir::currentPath())
{
    if (!m_program.isValid() || !m_saves.isValid() ||
        !m_program.write(QStringLiteral("Maps.txt"), MapsText))
        return;
    QDir::setCurrent(m_saves.path());

    m_window = std::make_unique<MainWindow>(m_program.path());
    drive(m_window.get());
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    m_ready = QTest::qWaitForWindowActive(m_window.get());
}

WindowHarness::~WindowHarness()
{
    m_window.reset();
    QDir::setCurrent(m_startFolder);
}

bool WindowHarness::writeSave(const QString &name, const TestSave &save, std::size_t size) const
{
    return save.writeTo(savePath(name), size);
}
