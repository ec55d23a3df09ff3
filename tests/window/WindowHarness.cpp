/*
 * Builds a program folder with a small Maps.txt and an empty saves folder, then shows the main
 * window on them and waits until it is active. The other methods find controls by object name,
 * write saves, click rows and read back the texts that tests compare. A caller has to check
 * isReady first, since the window may not have been created.
 */
#include "WindowHarness.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The quoted name contains a comma, which must not be taken for a field separator.
const char MapsText[] = "NORD01,Nordmark\r\n"
                        "SUMPF1,\"Sumpfland, West\"\r\n";

} // namespace

// Each early return leaves m_ready false and m_window null.
WindowHarness::WindowHarness() : m_startFolder(QDir::currentPath())
{
    if (!m_program.isValid() || !m_saves.isValid())
        return;
    QFile maps(QDir(m_program.path()).filePath(QStringLiteral("Maps.txt")));
    if (!maps.open(QIODevice::WriteOnly) || maps.write(MapsText) < 0)
        return;
    // Flushes the text, so the window finds a complete file.
    maps.close();
    QDir::setCurrent(m_saves.path());

    m_window = std::make_unique<MainWindow>(m_program.path());
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    m_ready = QTest::qWaitForWindowActive(m_window.get());
}

// The window goes before the folders it uses. The working directory is moved back before the
// temporary folders are removed, as some systems refuse to delete the current one.
WindowHarness::~WindowHarness()
{
    m_window.reset();
    QDir::setCurrent(m_startFolder);
}

QListView *WindowHarness::file1() const
{
    return control<QListView>("File1");
}

QTreeWidget *WindowHarness::dir1() const
{
    return control<QTreeWidget>("Dir1");
}

bool WindowHarness::writeSave(const QString &name, const TestSave &save, std::size_t size) const
{
    return save.writeTo(savePath(name), size);
}

QStringList WindowHarness::listedFiles() const
{
    QStringList names;
    const QAbstractItemModel *model = file1()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

bool WindowHarness::clickFile(const QString &name) const
{
    QListView *list = file1();
    const int row = static_cast<int>(listedFiles().indexOf(name));
    if (row < 0)
        return false;
    const QModelIndex index = list->model()->index(row, 0);
    // Brings the row into the viewport, where the click has to land.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return true;
}

QString WindowHarness::fieldText(const char *name) const
{
    return control<QLineEdit>(name)->text();
}

QStringList WindowHarness::playerLines() const
{
    QStringList lines;
    const auto *list = control<QListWidget>("lstSpieler");
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text());
    return lines;
}

QStringList WindowHarness::summary() const
{
    return {fieldText("txtSpiel"), fieldText("txtKarte"), fieldText("txtRunde"),
            fieldText("txtLast"), playerLines().join(QLatin1Char('|'))};
}
