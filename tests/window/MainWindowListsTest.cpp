// The drive, folder and file lists and how they follow one another.
#include "tests/support/BoxAnswer.h"
#include "tests/support/SystemText.h"
#include "tests/support/VolumeRoot.h"
#include "tests/support/WindowHarness.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace grevmir;

namespace {

// Makes an empty file. That will do for the lists, which go by name, but a click on it reports a
// save that is not whole.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Resolves symbolic links so that different spellings of a folder compare equal; a missing path
// gives an empty string.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// The folders from the root down to path, as the folder list names them.
QStringList chainNames(const QString &path)
{
    QStringList names;
    QDir dir(path);
    // Climbs from the innermost folder and puts each name in front: "/tmp/a" gives "a", then
    // "tmp", then "/". The path must be absolute and its parents must exist, as cdUp() otherwise
    // stays where it is and the root is not reached.
    while (!dir.isRoot()) {
        names.prepend(dir.dirName());
        dir.cdUp();
    }
    // The root has no folder name of its own, so its path stands in for one, with the system's
    // separators.
    names.prepend(QDir::toNativeSeparators(dir.path()));
    return names;
}

// The drive list's entry for the volume that holds the tests' temporary folders.
bool isRootEntry(const QString &text, const QString &folder)
{
    // The entry is the volume's root alone or followed by a label in brackets. Asking for " ["
    // after the root keeps a longer path such as "/home" from matching "/".
    const QString root = VolumeRoot::entryFor(folder);
    return text == root || text.startsWith(root + QLatin1String(" ["));
}

// The root volume's place in the drive list: on Linux the home folder may come before it.
int rootIndex(const QComboBox *drive1)
{
    // Home is recognised by its label, not by the platform, so the tests also hold where no home
    // entry is offered. An empty list gives 0.
    const bool home = drive1->count() > 0 &&
                      drive1->itemText(0).endsWith(QString::fromUtf8(" [Persönlicher Ordner]"));
    return home ? 1 : 0;
}

// One row of the folder list reduced to what the tests compare. The defaulted comparison lets
// QCOMPARE check whole lists of rows.
struct FolderRow
{
    QString text;
    // Steps below the root, which itself has depth 0.
    int depth = 0;
    bool openIcon = false;
    bool operator==(const FolderRow &) const = default;
};

QList<FolderRow> folderRows(QTreeWidget *tree)
{
    // QIcon has no comparison of its own, so both icons are drawn at the same size and compared as
    // images.
    const QImage open = tree->style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16).toImage();
    QList<FolderRow> rows;
    // The iterator visits a parent before its children and goes on from top to bottom, so the rows
    // come out in the order the list shows them.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++depth;
        rows.append({(*it)->text(0), depth, (*it)->icon(0).pixmap(16).toImage() == open});
    }
    return rows;
}

// Finds the first item at any depth whose whole text matches, or null. The chain down from the
// root is searched too, so a test's folder name must not also be the name of a folder above it.
QTreeWidgetItem *folderItem(QTreeWidget *tree, const QString &text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

namespace QTest {
// Lets a failed QCOMPARE print the rows that differ. Qt Test frees the returned text with
// delete[], hence qstrdup().
template <> char *toString(const FolderRow &row)
{
    return qstrdup(QStringLiteral("%1 (depth %2, %3)")
                       .arg(row.text)
                       .arg(row.depth)
                       .arg(row.openIcon ? "open" : "closed")
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// Each test makes its own window and saves folder through a WindowHarness, so the tests share no
// state and can run in any order.
class MainWindowListsTest : public QObject
{
    Q_OBJECT

private slots:
    void startShowsCurrentFolder();
    void fileListShowsVisibleSavesSorted();
    void listsSortAsFileManager_data();
    void listsSortAsFileManager();
    void nothingSelectedAfterReading();
    void folderListShowsChainAndSubfolders();
    void folderListOpensOnlyByEnterOrDoubleClick_data();
    void folderListOpensOnlyByEnterOrDoubleClick();
    void folderListOpensFolderOfChain();
    void folderThatCannotBeOpenedKeepsLists();
    void openFolderFailsSilently();
    void driveListShowsRealVolumes();
    void pickingVolumeOpensIt();
};

void MainWindowListsTest::startShowsCurrentFolder()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    MainWindow &window = harness.window();
    QCOMPARE(canonical(window.fileListFolder()), canonical(harness.savesFolder()));
    QCOMPARE(canonical(window.folderListFolder()), canonical(harness.savesFolder()));
    // The saves lie on the root volume here, which the drive list names first after the home
    // folder.
    auto *drive1 = harness.control<QComboBox>("Drive1");
    QCOMPARE(drive1->currentIndex(), rootIndex(drive1));
    QVERIFY2(isRootEntry(drive1->currentText(), harness.savesFolder()),
             qPrintable(drive1->currentText()));
}

void MainWindowListsTest::fileListShowsVisibleSavesSorted()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    // The ending counts in any mix of capitals and small letters. The last four names must stay
    // out: a hidden file, another ending, ".sav" not at the end, and "sav" without its dot.
    for (const char *name : {"b.sav", "A.sav", "RUNDE1.SAV", "c.SaV", "Zeta.sav", ".hidden.sav",
                             "notes.txt", "game.sav.bak", "gamesav"}) {
        QVERIFY(touch(harness.savePath(QString::fromLatin1(name))));
    }
    // A folder named like a save must not appear among the files.
    QVERIFY(QDir().mkdir(harness.savePath(QStringLiteral("ordner.sav"))));
    harness.refresh();
    // Capitals do not come first as they would by character code: "RUNDE1.SAV" stands after
    // "c.SaV".
    QCOMPARE(harness.listedFiles(),
             (QStringList{"A.sav", "b.sav", "c.SaV", "RUNDE1.SAV", "Zeta.sav"}));
}

void MainWindowListsTest::listsSortAsFileManager_data()
{
    // Each row lists names in the order both lists must show them; they are made in reverse.
    QTest::addColumn<QStringList>("ordered");
    // Compared as plain text, "Runde 10" would come before "Runde 2".
    QTest::newRow("numbers by value") << QStringList{"Runde 2", "Runde 9", "Runde 10", "Runde 100"};
    // Two names with the same number, 10, are ordered by what follows it, and both stay ahead of
    // 11.
    QTest::newRow("number inside a name") << QStringList{"Frostgrat_R2_Ende", "Frostgrat_R10_Ende",
                                                         "Frostgrat_R10a", "Frostgrat_R11"};
    // "alpha" and "Alpha" count as equal, so 3 against 20 decides; "BETA" precedes "beta 1"
    // because it ends first.
    QTest::newRow("case left aside")
        << QStringList{"alpha 3", "Alpha 20", "BETA", "beta 1", "Gamma"};
    // Both numbers exceed 18446744073709551615, the largest that 64 bits hold, so converting them
    // to an integer could not order them. The first has 20 digits and the second 21.
    QTest::newRow("numbers beyond 64 bits")
        << QStringList{"Lauf 99999999999999999999", "Lauf 100000000000000000000"};
    // The first three have the same value, 1, and among them more zeros come first; 02 follows
    // because its value is larger.
    QTest::newRow("leading zeros") << QStringList{"Runde 001", "Runde 01", "Runde 1", "Runde 02"};
    QTest::newRow("digits before letters") << QStringList{"2 Partie", "10 Partie", "a Partie"};
    // By character code Ä and ü would come after "Zelt"; here they stand with A and U.
    QTest::newRow("accents beside their letters") << QStringList{
        "Aal", QString::fromUtf8("\u00c4rger"), "Berg", QString::fromUtf8("\u00fcber"), "Zelt"};
    // With the ending included this would fail by character code: the space in "Sumpf 1.sav" is
    // lower than the dot in "Sumpf.sav". The files must therefore be ordered as the folders are.
    QTest::newRow("shorter first") << QStringList{"Sumpf", "Sumpf 1", "Sumpfland"};
}

void MainWindowListsTest::listsSortAsFileManager()
{
    QFETCH(QStringList, ordered);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QStringList saves;
    for (const QString &name : ordered)
        saves.append(name + QStringLiteral(".sav"));
    // Made in reverse, so that a list in order of creation cannot pass by chance.
    for (auto name = ordered.crbegin(); name != ordered.crend(); ++name) {
        QVERIFY(touch(harness.savePath(*name + QStringLiteral(".sav"))));
        QVERIFY(QDir().mkdir(harness.savePath(*name)));
    }
    QVERIFY(harness.window().openFolder(harness.savesFolder()));
    QCOMPARE(harness.listedFiles(), saves);

    QStringList folders;
    // The open folder is the current item and its children are the subfolders, so the chain above
    // it stays out of the comparison.
    const QTreeWidgetItem *open = harness.dir1()->currentItem();
    QVERIFY(open);
    for (int i = 0; i < open->childCount(); ++i)
        folders.append(open->child(i)->text(0));
    QCOMPARE(folders, ordered);
}

void MainWindowListsTest::nothingSelectedAfterReading()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(touch(harness.savePath(QStringLiteral("a.sav"))));
    QVERIFY(touch(harness.savePath(QStringLiteral("b.sav"))));
    harness.refresh();
    BoxAnswer catcher; // the empty saves are reported; that is not the point here

    QVERIFY(harness.clickFile(QStringLiteral("b.sav")));
    QCOMPARE(harness.window().selectedFileName(), QStringLiteral("b.sav"));
    QVERIFY(touch(harness.savePath(QStringLiteral("c.sav"))));
    harness.refresh();
    QCOMPARE(harness.listedFiles(), (QStringList{"a.sav", "b.sav", "c.sav"}));
    // "b.sav" is still there and still in second place, so an empty selection shows that
    // refreshing clears it even when the save could have been kept.
    QVERIFY(harness.window().selectedFileName().isEmpty());
    // The view is asked as well, so that no row stays highlighted while the window reports no
    // selected name.
    QVERIFY(!harness.file1()->selectionModel()->hasSelection());

    QVERIFY(harness.clickFile(QStringLiteral("a.sav")));
    // Opening the folder that is already open also reads it anew and drops the selection.
    QVERIFY(harness.window().openFolder(harness.savesFolder()));
    QVERIFY(harness.window().selectedFileName().isEmpty());
}

void MainWindowListsTest::folderListShowsChainAndSubfolders()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    const QString inner = harness.savePath(QStringLiteral("tief/innen"));
    QVERIFY(QDir().mkpath(inner));
    // ".geheim" is hidden and does not appear among the expected rows below.
    for (const char *name : {"gamma", "Alpha", "beta", ".geheim"})
        QVERIFY(QDir(inner).mkdir(QString::fromLatin1(name)));
    QVERIFY(touch(QDir(inner).filePath(QStringLiteral("datei.sav"))));
    QVERIFY(harness.window().openFolder(inner));

    QList<FolderRow> expected;
    const QStringList chain = chainNames(inner);
    // Every folder of the chain carries the open icon. With "/", "tmp", "x", "tief" and "innen"
    // the depths run from 0 to 4.
    for (int depth = 0; depth < chain.size(); ++depth)
        expected.append({chain.at(depth), depth, true});
    // The subfolders stand one step below the last folder of the chain, so their depth equals the
    // chain's length: 5 in a chain of five. They are listed in sorted order, with the closed icon.
    for (const char *name : {"Alpha", "beta", "gamma"})
        expected.append({QString::fromLatin1(name), static_cast<int>(chain.size()), false});
    QTreeWidget *dir1 = harness.dir1();
    QCOMPARE(folderRows(dir1), expected);
    // The open folder is the one highlighted, and each level stands further right.
    QCOMPARE(dir1->currentItem()->text(0), QStringLiteral("innen"));
    const QTreeWidgetItem *alpha = folderItem(dir1, QStringLiteral("Alpha"));
    QVERIFY(dir1->visualItemRect(alpha).left() > dir1->visualItemRect(dir1->currentItem()).left() ||
            dir1->indentation() > 0);
    QCOMPARE(harness.listedFiles(), QStringList{"datei.sav"});
}

void MainWindowListsTest::folderListOpensOnlyByEnterOrDoubleClick_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("opens");
    QTest::newRow("click") << "click" << false;
    QTest::newRow("arrow key") << "arrow" << false;
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("double-click") << "double-click" << true;
}

void MainWindowListsTest::folderListOpensOnlyByEnterOrDoubleClick()
{
    QFETCH(QString, gesture);
    QFETCH(bool, opens);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    const QString alpha = harness.savePath(QStringLiteral("alpha"));
    QVERIFY(QDir().mkdir(alpha));
    // One save inside "alpha" and another outside it, so the file list shows by itself which of
    // the two folders is open.
    QVERIFY(touch(QDir(alpha).filePath(QStringLiteral("drinnen.sav"))));
    QVERIFY(touch(harness.savePath(QStringLiteral("draussen.sav"))));
    QVERIFY(harness.window().openFolder(harness.savesFolder()));
    const QString start = harness.window().folderListFolder();

    QTreeWidget *dir1 = harness.dir1();
    QTreeWidgetItem *item = folderItem(dir1, QStringLiteral("alpha"));
    QVERIFY(item);
    // The rectangle is in the viewport's coordinates, which is why the clicks below go to the
    // viewport and not to the tree.
    const QPoint where = dir1->visualItemRect(item).center();
    dir1->setFocus();
    if (gesture == QLatin1String("click")) {
        QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, where);
    } else if (gesture == QLatin1String("arrow")) {
        // The open folder is the current item and "alpha" its only subfolder, so one step down
        // lands on it.
        QTest::keyClick(dir1, Qt::Key_Down);
    } else if (gesture == QLatin1String("enter")) {
        // Enter opens the highlighted folder, so the click first moves the highlight there.
        QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, where);
        QTest::keyClick(dir1, Qt::Key_Return);
    } else {
        QVERIFY(harness.doubleClickFolder(QStringLiteral("alpha")));
    }

    if (opens) {
        QCOMPARE(canonical(harness.window().folderListFolder()), canonical(alpha));
        QCOMPARE(canonical(harness.window().fileListFolder()), canonical(alpha));
        QCOMPARE(harness.listedFiles(), QStringList{"drinnen.sav"});
    } else {
        // The highlight has moved to "alpha", so the gesture did arrive, while both lists stay on
        // the folder they showed.
        QCOMPARE(dir1->currentItem()->text(0), QStringLiteral("alpha"));
        QCOMPARE(harness.window().folderListFolder(), start);
        QCOMPARE(harness.window().fileListFolder(), start);
        QCOMPARE(harness.listedFiles(), QStringList{"draussen.sav"});
    }
}

void MainWindowListsTest::folderListOpensFolderOfChain()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    const QString inner = harness.savePath(QStringLiteral("tief/innen"));
    QVERIFY(QDir().mkpath(inner));
    QVERIFY(touch(harness.savePath(QStringLiteral("tief/oben.sav"))));
    QVERIFY(harness.window().openFolder(inner));

    QTreeWidget *dir1 = harness.dir1();
    // "tief" is the parent of the open folder, so this goes up by way of the chain instead of down
    // into a subfolder.
    QVERIFY(harness.doubleClickFolder(QStringLiteral("tief")));
    QCOMPARE(canonical(harness.window().folderListFolder()),
             canonical(harness.savePath(QStringLiteral("tief"))));
    QCOMPARE(harness.listedFiles(), QStringList{"oben.sav"});
    QCOMPARE(dir1->currentItem()->text(0), QStringLiteral("tief"));
    // "innen" was the end of the chain and must now be listed as a subfolder of "tief".
    QVERIFY(folderItem(dir1, QStringLiteral("innen")));
}

void MainWindowListsTest::folderThatCannotBeOpenedKeepsLists()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(QDir().mkdir(harness.savePath(QStringLiteral("weg"))));
    QVERIFY(touch(harness.savePath(QStringLiteral("hier.sav"))));
    QVERIFY(harness.window().openFolder(harness.savesFolder()));
    const QString start = harness.window().folderListFolder();

    QTreeWidget *dir1 = harness.dir1();
    QTreeWidgetItem *item = folderItem(dir1, QStringLiteral("weg"));
    QVERIFY(item);
    // Highlights the folder while it still exists. It is removed only afterwards, so that Enter
    // meets a row whose folder is gone.
    QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, dir1->visualItemRect(item).center());
    QVERIFY(QDir(harness.savePath(QStringLiteral("weg"))).removeRecursively());
    {
        BoxAnswer catcher;
        QTest::keyClick(dir1, Qt::Key_Return);
        // Exactly one box, with the system's own words for a missing folder. In contrast to
        // openFolder(), a player's own attempt to open a folder is answered.
        QCOMPARE(catcher.texts(), QStringList{SystemText::ofMissingFolder()});
    }
    QCOMPARE(harness.window().folderListFolder(), start);
    QCOMPARE(harness.window().fileListFolder(), start);
    QCOMPARE(harness.listedFiles(), QStringList{"hier.sav"});
    // The failed attempt does not rebuild the folder list, so the row of the missing folder is
    // still there.
    QVERIFY(folderItem(dir1, QStringLiteral("weg")));
}

void MainWindowListsTest::openFolderFailsSilently()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(touch(harness.savePath(QStringLiteral("hier.sav"))));
    harness.refresh();
    const QString start = harness.window().folderListFolder();
    const QString drive = harness.control<QComboBox>("Drive1")->currentText();

    BoxAnswer catcher;
    // Three ways to fail: a folder that does not exist, an empty path, and a path that names a
    // file. Each must return false, open no box and leave the lists as they were.
    QVERIFY(!harness.window().openFolder(harness.savePath(QStringLiteral("gibtsnicht"))));
    QVERIFY(!harness.window().openFolder(QString()));
    QVERIFY(!harness.window().openFolder(harness.savePath(QStringLiteral("hier.sav"))));
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(harness.window().folderListFolder(), start);
    QCOMPARE(harness.listedFiles(), QStringList{"hier.sav"});

    // After the failures a valid folder still opens. The root lies on the same volume as the
    // saves, so the drive list keeps its entry.
    QVERIFY(harness.window().openFolder(QDir::rootPath()));
    QCOMPARE(harness.window().folderListFolder(), QDir::rootPath());
    QCOMPARE(harness.control<QComboBox>("Drive1")->currentText(), drive);
}

void MainWindowListsTest::driveListShowsRealVolumes()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    auto *drive1 = harness.control<QComboBox>("Drive1");
    QVERIFY(drive1->count() >= 1);
    QVERIFY2(isRootEntry(drive1->itemText(rootIndex(drive1)), harness.savesFolder()),
             qPrintable(drive1->itemText(rootIndex(drive1))));
    for (int i = 0; i < drive1->count(); ++i) {
        // Takes the path in front of the label. An entry without a label has no " [" and comes
        // back whole.
        const QString mountPoint = drive1->itemText(i).section(QLatin1String(" ["), 0, 0);
        QVERIFY2(QFileInfo(mountPoint).isDir(), qPrintable(mountPoint));
        // These hold the system's own file systems, not volumes on which a player would keep
        // saves.
        for (const char *pseudo : {"/proc", "/sys", "/dev", "/run"}) {
            QVERIFY2(!mountPoint.startsWith(QLatin1String(pseudo)), qPrintable(mountPoint));
        }
    }
}

void MainWindowListsTest::pickingVolumeOpensIt()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    auto *drive1 = harness.control<QComboBox>("Drive1");
    // A second volume can only be picked if an entry follows the root volume's; otherwise the test
    // is skipped, not failed.
    if (rootIndex(drive1) + 1 >= drive1->count())
        QSKIP("Only one volume is mounted here");
    // The process started on the root volume, so another volume opens at its root.
    QCOMPARE(drive1->currentIndex(), rootIndex(drive1));
    drive1->setFocus();
    QTest::keyClick(drive1, Qt::Key_Down);
    // The entry names the volume's root folder ("/media/stick", or "z:" for "Z:/").
    const QString root = drive1->currentText().section(QLatin1String(" ["), 0, 0);
    // The added slash makes "z:" mean the root of that drive, not its current folder. On
    // "/media/stick" it changes nothing, as the canonical form drops it.
    QCOMPARE(canonical(harness.window().folderListFolder()), canonical(root + QLatin1Char('/')));
    QCOMPARE(canonical(harness.window().fileListFolder()), canonical(root + QLatin1Char('/')));

    // Returning to the first volume opens the folder the program started in, not the volume's
    // root.
    QTest::keyClick(drive1, Qt::Key_Up);
    QCOMPARE(canonical(harness.window().folderListFolder()), canonical(harness.savesFolder()));
}

// Supplies main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(MainWindowListsTest)
#include "MainWindowListsTest.moc"
