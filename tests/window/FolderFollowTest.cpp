// The file list follows the disk: what another program (a game, a mail program) does in the
// open folder shows without a click, and the selection and summary stay where they belong.
#include "fixtures/SaveBuilder.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/QtPath.h"
#include "tests/support/UnreadableFolder.h"
#include "tests/support/WindowHarness.h"
#include "window/FolderWatch.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <string>

#include <filesystem>
#include <system_error>

using namespace grevmir;

namespace {

SaveBuilder saveOf(const char *description)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = "NORD01";
    save.players = {"Anna", "Bernd", "", ""};
    return save;
}

// Time enough for any machine to deliver a change; the lists show it well within a second, and
// without watches within the two seconds between looks.
constexpr int Timeout = 5000;

// The subfolder the tests that take the open folder away open first, with a save and a folder.
const char *const GameFolder = "Partie";

// How the open folder goes.
enum class Gone { Removed, Renamed, MadeAgain };

} // namespace

Q_DECLARE_METATYPE(Gone)

class FolderFollowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changesByAnotherProgramShowAndSelectionStays();
    void selectedSaveGoneClearsSummary_data();
    void selectedSaveGoneClearsSummary();
    void rewrittenShownSaveIsReadAgain_data();
    void rewrittenShownSaveIsReadAgain();
    void shownSaveBeingWrittenOpensNoBoxAndShowsOnceComplete_data();
    void shownSaveBeingWrittenOpensNoBoxAndShowsOnceComplete();
    void clickedIncompleteSaveShowsBoxAndShowsOnceComplete();
    void burstOfNewSavesCostsOneReading();
    void goneFolderLeavesListsOnItsParent_data();
    void goneFolderLeavesListsOnItsParent();
    void unreadableFolderShowsEmptyUntilReadableAgain();
    void refusedWatchesLeaveFolderLookedAtEveryTwoSeconds();
    void longNameIsCutInItsMiddleAndShownWholeInItsTooltip();

private:
    // Opens GameFolder with "Runde 5.sav" selected and shown, and the subfolder "Alt"; returns
    // its path.
    QString openGameFolder();
    // The subfolders Dir1 shows below the open folder.
    QStringList shownSubfolders() const;
    QTimer *timer(const char *name) const;

    std::unique_ptr<WindowHarness> m_harness;
};

void FolderFollowTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 1.sav"), saveOf("Erste")));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 2.sav"), saveOf("Zweite")));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    QVERIFY(m_harness->clickFile(QStringLiteral("Runde 2.sav")));
    QCOMPARE(m_harness->fieldText("txtSpiel"), QStringLiteral("Zweite"));
}

void FolderFollowTest::cleanup()
{
    m_harness.reset();
}

QString FolderFollowTest::openGameFolder()
{
    const QString game = m_harness->savePath(QString::fromLatin1(GameFolder));
    if (!m_harness->writeSave(QStringLiteral("%1/Runde 5.sav").arg(GameFolder),
                              saveOf("Fuenfte")) ||
        !QDir().mkpath(QDir(game).filePath(QStringLiteral("Alt"))) ||
        !m_harness->window().openFolder(game) ||
        !m_harness->clickFile(QStringLiteral("Runde 5.sav")) ||
        m_harness->fieldText("txtSpiel") != QStringLiteral("Fuenfte"))
        return {};
    return game;
}

QStringList FolderFollowTest::shownSubfolders() const
{
    // Subfolders sit one step below the last folder of the chain from the root.
    int depth = 1;
    for (QDir up(m_harness->window().folderListFolder()); !up.isRoot() && up.cdUp();)
        ++depth;
    QStringList names;
    for (QTreeWidgetItemIterator it(m_harness->dir1()); *it; ++it) {
        int itemDepth = 0;
        for (const QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++itemDepth;
        if (itemDepth == depth)
            names.append((*it)->text(0));
    }
    return names;
}

QTimer *FolderFollowTest::timer(const char *name) const
{
    return m_harness->window().findChild<QTimer *>(QString::fromLatin1(name));
}

void FolderFollowTest::changesByAnotherProgramShowAndSelectionStays()
{
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 0.sav"), saveOf("Neu")));
    QVERIFY(QFile::rename(m_harness->savePath(QStringLiteral("Runde 1.sav")),
                          m_harness->savePath(QStringLiteral("Runde 3.sav"))));
    QVERIFY(m_harness->saves().write("notiz.txt", "x"));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(),
                              (QStringList{"Runde 0.sav", "Runde 2.sav", "Runde 3.sav"}), Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));
    QCOMPARE(m_harness->fieldText("txtSpiel"), QStringLiteral("Zweite"));

    QVERIFY(QFile::remove(m_harness->savePath(QStringLiteral("Runde 0.sav"))));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(), (QStringList{"Runde 2.sav", "Runde 3.sav"}),
                              Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));
}

void FolderFollowTest::selectedSaveGoneClearsSummary_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::newRow("removed") << false;
    QTest::newRow("renamed") << true;
}

void FolderFollowTest::selectedSaveGoneClearsSummary()
{
    QFETCH(bool, renamed);
    const QString path = m_harness->savePath(QStringLiteral("Runde 2.sav"));
    if (renamed)
        QVERIFY(QFile::rename(path, m_harness->savePath(QStringLiteral("Runde 7.sav"))));
    else
        QVERIFY(QFile::remove(path));
    const QStringList left =
        renamed ? QStringList{"Runde 1.sav", "Runde 7.sav"} : QStringList{"Runde 1.sav"};
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(), left, Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QString());
    QCOMPARE(m_harness->summary(), (QStringList{"", "", "", "", ""}));
}

void FolderFollowTest::rewrittenShownSaveIsReadAgain_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("written in place") << false;
    // As a game that writes a new file and puts it in the old one's place.
    QTest::newRow("replaced by a new file") << true;
}

void FolderFollowTest::rewrittenShownSaveIsReadAgain()
{
    QFETCH(bool, replaced);
    const QString name = replaced ? QStringLiteral("neu.tmp") : QStringLiteral("Runde 2.sav");
    QVERIFY(m_harness->writeSave(name, saveOf("Nach dem Zug")));
    if (replaced) {
        // Replacing the file that is there, as std::filesystem renames on every system.
        std::error_code error;
        std::filesystem::rename(QtPath::toStd(m_harness->savePath(name)),
                                QtPath::toStd(m_harness->savePath("Runde 2.sav")), error);
        QVERIFY2(!error, error.message().c_str());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->fieldText("txtSpiel"), QStringLiteral("Nach dem Zug"),
                              Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));

    // Another save of the folder changing leaves the summary as it is.
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 1.sav"), saveOf("Anders")));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 9.sav"), saveOf("Neun")));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles().size(), 3, Timeout);
    QCOMPARE(m_harness->fieldText("txtSpiel"), QStringLiteral("Nach dem Zug"));
}

void FolderFollowTest::shownSaveBeingWrittenOpensNoBoxAndShowsOnceComplete_data()
{
    QTest::addColumn<bool>("inSteps");
    // The game stops half-way and finishes the save a moment later.
    QTest::newRow("cut short, completed later") << false;
    // The game writes it a piece at a time, more slowly than the window looks.
    QTest::newRow("written in steps") << true;
}

void FolderFollowTest::shownSaveBeingWrittenOpensNoBoxAndShowsOnceComplete()
{
    QFETCH(bool, inSteps);
    QTimer *settle = timer("saveSettle");
    QVERIFY(settle);
    BoxAnswer answer;
    const std::string whole = saveOf("Nach dem Zug").bytes();
    const std::string start = whole.substr(0, 100);
    if (!inSteps) {
        QVERIFY(m_harness->saves().write("Runde 2.sav", start));
        // The window has seen the save incomplete and has waited for it to settle.
        QTRY_COMPARE_WITH_TIMEOUT(m_harness->fieldText("txtSpiel"), QString(), Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!settle->isActive(), Timeout);
        QCOMPARE(answer.texts(), QStringList());
        QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));
        QVERIFY(m_harness->saves().write("Runde 2.sav", whole));
    } else {
        auto *watch = m_harness->window().findChild<FolderWatch *>();
        QVERIFY(watch);
        QSignalSpy looks(watch, &FolderWatch::changed);
        QFile file(m_harness->savePath(QStringLiteral("Runde 2.sav")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        constexpr std::size_t Pieces = 8;
        const std::size_t piece = whole.size() / Pieces + 1;
        for (std::size_t at = 0; at < whole.size(); at += piece) {
            const qsizetype looked = looks.size();
            QVERIFY(file.write(whole.data() + at, qint64(std::min(piece, whole.size() - at))) > 0);
            QVERIFY(file.flush());
            // The next piece comes only once the window has looked at this one, so that it meets
            // every stage of the save, however slow the machine.
            QTRY_VERIFY_WITH_TIMEOUT(looks.size() > looked, Timeout);
        }
        file.close();
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->fieldText("txtSpiel"), QStringLiteral("Nach dem Zug"),
                              Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));
    QTRY_VERIFY_WITH_TIMEOUT(!settle->isActive(), Timeout);
    QCOMPARE(answer.texts(), QStringList());
}

// Only a player's own click reports a save that is not whole; the save stays followed.
void FolderFollowTest::clickedIncompleteSaveShowsBoxAndShowsOnceComplete()
{
    const std::string whole = saveOf("Endlich").bytes();
    QVERIFY(m_harness->saves().write("Runde 3.sav", whole.substr(0, 100)));
    QTRY_VERIFY_WITH_TIMEOUT(m_harness->listedFiles().contains(QStringLiteral("Runde 3.sav")),
                             Timeout);
    {
        BoxAnswer answer;
        QVERIFY(m_harness->clickFile(QStringLiteral("Runde 3.sav")));
        QCOMPARE(answer.texts(), QStringList{QString::fromUtf8(
                                     "Die Datei Runde 3.sav ist kein vollständiger Spielstand.")});
    }
    BoxAnswer later;
    QVERIFY(m_harness->saves().write("Runde 3.sav", whole));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->fieldText("txtSpiel"), QStringLiteral("Endlich"), Timeout);
    QCOMPARE(later.texts(), QStringList());
}

void FolderFollowTest::burstOfNewSavesCostsOneReading()
{
    auto *watch = m_harness->window().findChild<FolderWatch *>();
    QVERIFY(watch);
    QTimer *gather = timer("folderGather");
    QVERIFY(gather);
    QSignalSpy looks(watch, &FolderWatch::changed);
    QSignalSpy readings(m_harness->file1()->model(), &QAbstractItemModel::modelReset);
    // Written without the event loop running between them, as a game writes at once.
    for (int i = 0; i < 100; ++i)
        QVERIFY(m_harness->writeSave(QStringLiteral("Zug %1.sav").arg(i, 3, 10, QLatin1Char('0')),
                                     saveOf("Zug")));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles().size(), 102, Timeout);
    // Nothing is left to come once no gathering is under way.
    QTRY_VERIFY_WITH_TIMEOUT(!gather->isActive(), Timeout);
    QCOMPARE(looks.size(), 1);
    QCOMPARE(readings.size(), 1);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));
}

void FolderFollowTest::goneFolderLeavesListsOnItsParent_data()
{
    QTest::addColumn<Gone>("how");
    QTest::newRow("removed") << Gone::Removed;
    // As a file manager renames it; the lists do not go looking for its new name.
    QTest::newRow("renamed") << Gone::Renamed;
    QTest::newRow("removed and made again") << Gone::MadeAgain;
}

void FolderFollowTest::goneFolderLeavesListsOnItsParent()
{
    QFETCH(Gone, how);
    const QString game = openGameFolder();
    QVERIFY(!game.isEmpty());
    const QString parent = m_harness->savesFolder();
    BoxAnswer answer;
    if (how == Gone::Renamed)
        QVERIFY(QDir(parent).rename(QString::fromLatin1(GameFolder), QStringLiteral("Alte")));
    else
        QVERIFY(QDir(game).removeRecursively());

    QTRY_COMPARE_WITH_TIMEOUT(m_harness->window().folderListFolder(), parent, Timeout);
    QCOMPARE(m_harness->listedFiles(), (QStringList{"Runde 1.sav", "Runde 2.sav"}));
    QCOMPARE(m_harness->window().selectedFileName(), QString());
    QCOMPARE(m_harness->summary(), (QStringList{"", "", "", "", ""}));
    QCOMPARE(shownSubfolders(), how == Gone::Renamed ? QStringList{"Alte"} : QStringList());

    // The parent is followed from now on, its saves and its folders.
    if (how == Gone::MadeAgain)
        QVERIFY(QDir(parent).mkdir(QString::fromLatin1(GameFolder)));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 3.sav"), saveOf("Dritte")));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(),
                              (QStringList{"Runde 1.sav", "Runde 2.sav", "Runde 3.sav"}), Timeout);
    const QStringList subfolders = how == Gone::Renamed     ? QStringList{"Alte"}
                                   : how == Gone::MadeAgain ? QStringList{"Partie"}
                                                            : QStringList();
    QTRY_COMPARE_WITH_TIMEOUT(shownSubfolders(), subfolders, Timeout);
    QCOMPARE(m_harness->window().folderListFolder(), parent);
    QCOMPARE(answer.texts(), QStringList());
}

void FolderFollowTest::unreadableFolderShowsEmptyUntilReadableAgain()
{
    const QString game = openGameFolder();
    QVERIFY(!game.isEmpty());
    QCOMPARE(shownSubfolders(), QStringList{"Alt"});
    BoxAnswer answer;
    UnreadableFolder unreadable(game);
    if (!unreadable.unavailable().isEmpty())
        QSKIP(qPrintable(unreadable.unavailable()));

    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(), QStringList(), Timeout);
    QCOMPARE(shownSubfolders(), QStringList());
    QCOMPARE(m_harness->window().folderListFolder(), game);
    QCOMPARE(m_harness->summary(), (QStringList{"", "", "", "", ""}));

    unreadable.restore();
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(), QStringList{"Runde 5.sav"}, Timeout);
    QCOMPARE(shownSubfolders(), QStringList{"Alt"});
    // Followed again.
    QVERIFY(
        m_harness->writeSave(QStringLiteral("%1/Runde 6.sav").arg(GameFolder), saveOf("Sechste")));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(), (QStringList{"Runde 5.sav", "Runde 6.sav"}),
                              Timeout);
    QCOMPARE(m_harness->window().folderListFolder(), game);
    QCOMPARE(answer.texts(), QStringList());
}

// No system here can be made to run out of watches for one test alone: the limit is the user's,
// shared with every other program. So the window's watch is told to take none, which leaves
// every path refused as addPath() refuses it then, while the folder, the saves and the watcher
// stay real.
void FolderFollowTest::refusedWatchesLeaveFolderLookedAtEveryTwoSeconds()
{
    auto *watch = m_harness->window().findChild<FolderWatch *>();
    QVERIFY(watch);
    auto *watcher = watch->findChild<QFileSystemWatcher *>();
    QVERIFY(watcher);
    watch->limitWatches(0);
    BoxAnswer answer;
    // Clicked again, the save is read again and the window asks for its watches anew.
    QVERIFY(m_harness->clickFile(QStringLiteral("Runde 2.sav")));
    QCOMPARE(watcher->directories(), QStringList());
    QCOMPARE(watcher->files(), QStringList());

    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 3.sav"), saveOf("Dritte")));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(),
                              (QStringList{"Runde 1.sav", "Runde 2.sav", "Runde 3.sav"}), Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 2.sav"), saveOf("Nach dem Zug")));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->fieldText("txtSpiel"), QStringLiteral("Nach dem Zug"),
                              Timeout);
    QCOMPARE(watcher->directories(), QStringList());

    // Once watches can be had again, the folder is watched again at the next look.
    watch->limitWatches(-1);
    QTRY_VERIFY_WITH_TIMEOUT(watcher->directories().contains(m_harness->savesFolder()), Timeout);
    QVERIFY(watcher->files().contains(m_harness->savePath(QStringLiteral("Runde 2.sav"))));
    QCOMPARE(answer.texts(), QStringList());
}

void FolderFollowTest::longNameIsCutInItsMiddleAndShownWholeInItsTooltip()
{
    const QString name = QStringLiteral("Frostgrat_gegen_die_Nordmark_und_Haidemoor_Runde217.sav");
    QVERIFY(m_harness->writeSave(name, saveOf("Lang")));
    QTRY_VERIFY_WITH_TIMEOUT(m_harness->listedFiles().contains(name), Timeout);
    QListView *list = m_harness->file1();
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QModelIndex row = list->model()->index(m_harness->listedFiles().indexOf(name), 0);
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), name);
    // The name is wider than the list, so it cannot show whole there.
    QVERIFY(list->fontMetrics().horizontalAdvance(name) > list->viewport()->width());
}

QTEST_MAIN(FolderFollowTest)
#include "FolderFollowTest.moc"
