// Linux only, where a name is bytes: a folder unpacked from a Windows archive keeps its
// Windows-1252 name ("M\xFCller"), which Qt's own paths cannot hold. The program lists it, opens
// it, starts in it, remembers it and hands it to the file manager by its bytes, as it does a
// folder named in UTF-8.
#include "app/ProgramStart.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/FolderShower.h"
#include "tests/support/WindowDriver.h"
#include "ui/NativePath.h"
#include "ui/system/FileUrl.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

const QString Save = QStringLiteral("Runde 1.sav");
const QString Inner = QStringLiteral("Innen");
// Time enough for a change to show where the folder is looked at every two seconds.
constexpr int Timeout = 5000;

std::string saveBytes(const char *description)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = "NORD01";
    save.players = {"Anna", "Bernd", "", ""};
    return save.bytes();
}

std::string fileBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

// A temporary root holding the program's folder and the folder under test (a save and the
// subfolder "Innen" in it), which the process starts beside.
class ByteFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listedOpenedAndItsSavesRead_data() { names(); }
    void listedOpenedAndItsSavesRead();
    void chainAboveShowsAndOpensIt_data() { names(); }
    void chainAboveShowsAndOpensIt();
    void startsInItAndOpensItAgainAfterLeaving_data() { names(); }
    void startsInItAndOpensItAgainAfterLeaving();
    void openFolderHandsOverItsBytes_data() { names(); }
    void openFolderHandsOverItsBytes();
    void changesInItShow_data() { names(); }
    void changesInItShow();

private:
    // The folder's name as bytes, as the lists show it, and its part of a file URL.
    static void names();
    void startProgram();
    MainWindow &window() const { return m_run->window(); }
    WindowDriver driver() const { return WindowDriver(&window()); }
    fs::path openFolder() const { return nativePath(window().folderListFolder()); }
    // Opens the folder under test from the root by a double-click on its shown name.
    void openByDoubleClick();

    std::unique_ptr<TempFolder> m_temp;
    fs::path m_root;
    fs::path m_program;
    fs::path m_folder;
    QString m_shown;
    fs::path m_previousCurrent;
    std::unique_ptr<BoxAnswer> m_boxes;
    std::unique_ptr<ProgramStart> m_run;
};

void ByteFolderTest::names()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("inUrl");
    QTest::newRow("plain") << QByteArray("Alte Runden") << QStringLiteral("Alte Runden")
                           << QByteArray("/Alte%20Runden");
    QTest::newRow("Windows-1252 byte")
        << QByteArray("M\xFCller") << QString::fromUtf8("M\u00FCller") << QByteArray("/M%FCller");
    // UTF-8 "ü", then "ß" and "ü" as Windows-1252 bytes.
    QTest::newRow("mixed") << QByteArray("Gr\xC3\xBC\xDF \xFC"
                                         "ber")
                           << QString::fromUtf8("Gr\u00FC\u00DF \u00FCber")
                           << QByteArray("/Gr%C3%BC%DF%20%FCber");
    QTest::newRow("UTF-8 umlaut") << QByteArray("M\xC3\xBCller") << QString::fromUtf8("M\u00FCller")
                                  << QByteArray("/M%C3%BCller");
}

void ByteFolderTest::init()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    m_temp = std::make_unique<TempFolder>();
    m_root = fs::canonical(m_temp->path());
    m_program = m_root / "Programm";
    m_folder = m_root / name.toStdString();
    m_shown = shown;
    QVERIFY(m_temp->write(m_program / "Maps.txt", "NORD01,Nordmark\r\n"));
    QVERIFY(m_temp->write(m_folder / Save.toStdString(), saveBytes("Erste")));
    fs::create_directory(m_folder / Inner.toStdString());
    m_previousCurrent = fs::current_path();
    fs::current_path(m_root);
    m_boxes = std::make_unique<BoxAnswer>();
}

void ByteFolderTest::cleanup()
{
    m_run.reset();
    m_boxes.reset();
    fs::current_path(m_previousCurrent);
    m_temp.reset();
}

void ByteFolderTest::startProgram()
{
    m_run = std::make_unique<ProgramStart>(qtPath(m_program));
    m_run->start();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void ByteFolderTest::openByDoubleClick()
{
    QCOMPARE(openFolder().native(), m_root.native());
    QVERIFY(driver().doubleClickFolder(m_shown));
    QCOMPARE(openFolder().native(), m_folder.native());
}

void ByteFolderTest::listedOpenedAndItsSavesRead()
{
    startProgram();
    openByDoubleClick();
    QCOMPARE(nativePath(window().fileListFolder()).native(), m_folder.native());
    QCOMPARE(driver().listedFiles(), QStringList{Save});
    QVERIFY(driver().clickFile(Save));
    QCOMPARE(driver().fieldText("txtSpiel"), QStringLiteral("Erste"));
    QVERIFY(!m_boxes->seen());

    // Its own subfolder opens by Enter, below it.
    QTreeWidget *dir1 = driver().dir1();
    const QList<QTreeWidgetItem *> inner =
        dir1->findItems(Inner, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(inner.size(), 1);
    dir1->setFocus();
    dir1->setCurrentItem(inner.first());
    QTest::keyClick(dir1, Qt::Key_Return);
    QCOMPARE(openFolder().native(), (m_folder / Inner.toStdString()).native());
}

void ByteFolderTest::chainAboveShowsAndOpensIt()
{
    startProgram();
    QVERIFY(window().openFolder(qtPath(m_folder / Inner.toStdString())));
    // The chain from the root: the root's own entries, the folder under test, then "Innen".
    QStringList chain;
    QTreeWidgetItem *folderItem = nullptr;
    for (QTreeWidgetItemIterator it(driver().dir1()); *it; ++it) {
        chain.append((*it)->text(0));
        if ((*it)->text(0) == m_shown)
            folderItem = *it;
    }
    QVERIFY(chain.size() >= 3);
    QCOMPARE(chain.mid(chain.size() - 2), (QStringList{m_shown, Inner}));
    QVERIFY(folderItem);
    QCOMPARE(folderItem->child(0)->text(0), Inner);

    QTreeWidget *dir1 = driver().dir1();
    dir1->setFocus();
    dir1->setCurrentItem(folderItem);
    QTest::keyClick(dir1, Qt::Key_Return);
    QCOMPARE(openFolder().native(), m_folder.native());
    QCOMPARE(driver().listedFiles(), QStringList{Save});
    QVERIFY(!m_boxes->seen());
}

void ByteFolderTest::startsInItAndOpensItAgainAfterLeaving()
{
    fs::current_path(m_folder);
    startProgram();
    QCOMPARE(openFolder().native(), m_folder.native());
    QCOMPARE(driver().listedFiles(), QStringList{Save});

    QSignalSpy ended(m_run.get(), &ProgramStart::ended);
    QVERIFY(driver().clickButton("cmdEnde"));
    QCOMPARE(ended.size(), 1);
    // Path.txt holds the file system's own bytes.
    QCOMPARE(fileBytes(m_program / "Path.txt"), m_folder.native() + "\r\n");
    m_run.reset();

    fs::current_path(m_root);
    startProgram();
    QCOMPARE(openFolder().native(), m_folder.native());
    QCOMPARE(driver().listedFiles(), QStringList{Save});
    QVERIFY(!m_boxes->seen());
}

void ByteFolderTest::openFolderHandsOverItsBytes()
{
    QFETCH(QByteArray, inUrl);
    startProgram();
    openByDoubleClick();
    FolderShower shower;
    QListView *list = driver().file1();
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    QMenu *menu = driver().shownMenu();
    QVERIFY(menu);
    const QList<QAction *> entries = menu->actions();
    const auto found = std::find_if(entries.begin(), entries.end(), [](const QAction *entry) {
        return entry->objectName() == QLatin1String("actOpenFolder");
    });
    QVERIFY(found != entries.end());
    QAction *action = *found;
    action->trigger();

    QCOMPARE(shower.shown.size(), 1);
    const QUrl url = shower.shown.first();
    QVERIFY2(url.toEncoded().endsWith(inUrl), url.toEncoded().constData());
    QCOMPARE(url.toEncoded(), fileUrl(m_folder).toEncoded());
    QCOMPARE(localFileOf(url).native(), m_folder.native());
    QVERIFY(!m_boxes->seen());
}

void ByteFolderTest::changesInItShow()
{
    startProgram();
    openByDoubleClick();
    QVERIFY(m_temp->write(m_folder / "Runde 2.sav", saveBytes("Zweite")));
    QTRY_COMPARE_WITH_TIMEOUT(driver().listedFiles(),
                              (QStringList{Save, QStringLiteral("Runde 2.sav")}), Timeout);
    fs::remove(m_folder / Save.toStdString());
    QTRY_COMPARE_WITH_TIMEOUT(driver().listedFiles(), QStringList{QStringLiteral("Runde 2.sav")},
                              Timeout);

    // Its going leaves the lists on the root, as for any folder.
    fs::remove_all(m_folder);
    QTRY_COMPARE_WITH_TIMEOUT(openFolder().native(), m_root.native(), Timeout);
    QVERIFY(!m_boxes->seen());
}

QTEST_MAIN(ByteFolderTest)
#include "ByteFolderTest.moc"
