// Linux's drive list offers the home folder first, as the drive of every folder below it.
#include "fixtures/TempFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/WindowHarness.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>

using namespace grevmir;

namespace {

// Resolves symbolic links, so two spellings of one folder compare equal. A path that does not
// exist gives an empty string, and two missing paths would therefore also compare equal.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Opening for writing is enough to create an empty file, and the QFile closes it on return. False
// comes back when the file cannot be made, for example because its folder is missing.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The whole text the drive list must show, path and label together: a home at "/tmp/x" gives
// "/tmp/x [Persönlicher Ordner]".
QString homeEntry(const QString &home)
{
    return canonical(home) + QString::fromUtf8(" [Persönlicher Ordner]");
}

// Accepts "/" alone or with a bracketed label. The space before the bracket is required, so "/home
// [...]" does not pass as the root.
bool isRootEntry(const QString &text)
{
    return text == QLatin1String("/") || text.startsWith(QLatin1String("/ ["));
}

} // namespace

class HomeDriveTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void homeComesFirst();
    void noHomeEntryWithoutUsableHome_data();
    void noHomeEntryWithoutUsableHome();
    void startUnderHomeShowsHome();
    void pickingHomeOpensHome();
    void pickingRootFromUnderHomeOpensRoot();

private:
    // Holds no value when HOME was not set at all, which cleanup() must tell apart from a HOME set
    // to empty text.
    std::optional<QByteArray> m_home;
    QString m_start;
    // The home folder of each test, set before any window is made.
    std::unique_ptr<TempFolder> m_fakeHome;
    // Usable only between init() and cleanup(), while m_fakeHome exists.
    QString home() const { return QtPath::fromStd(m_fakeHome->path()); }
};

void HomeDriveTest::init()
{
    // qgetenv() returns empty bytes both for an unset and for an empty variable, so the variable's
    // presence is asked for separately.
    m_home = qEnvironmentVariableIsSet("HOME") ? std::optional(qgetenv("HOME")) : std::nullopt;
    m_start = QDir::currentPath();
    m_fakeHome = std::make_unique<TempFolder>();
    qputenv("HOME", QFile::encodeName(home()));
}

void HomeDriveTest::cleanup()
{
    // A test may have moved the working directory below the fake home, so the process leaves it
    // before m_fakeHome is let go.
    QDir::setCurrent(m_start);
    if (m_home)
        qputenv("HOME", *m_home);
    else
        qunsetenv("HOME");
    m_fakeHome.reset();
}

void HomeDriveTest::homeComesFirst()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    auto *drive1 = harness.control<QComboBox>("Drive1");
    QVERIFY(drive1->count() >= 2);
    QCOMPARE(drive1->itemText(0), homeEntry(home()));
    QVERIFY2(isRootEntry(drive1->itemText(1)), qPrintable(drive1->itemText(1)));
    // The saves folder lies outside this home: the root volume shows.
    QVERIFY2(isRootEntry(drive1->currentText()), qPrintable(drive1->currentText()));
    // Entry 0 is home itself, so the search for a second entry at or below home starts at 1.
    for (int i = 1; i < drive1->count(); ++i)
        QVERIFY(!drive1->itemText(i).startsWith(canonical(home())));
}

// Qt Test calls this before init(), when there is no fake home yet. So "gone" and "file" are only
// markers that the test turns into paths; "/" is used as it stands.
void HomeDriveTest::noHomeEntryWithoutUsableHome_data()
{
    QTest::addColumn<QString>("homeValue");
    QTest::newRow("root folder") << "/";
    QTest::newRow("missing folder") << "gone";
    QTest::newRow("a file") << "file";
}

void HomeDriveTest::noHomeEntryWithoutUsableHome()
{
    QFETCH(QString, homeValue);
    QString value = homeValue;
    if (homeValue == QLatin1String("gone")) {
        // Named but not created, so HOME points to nothing.
        value = QDir(home()).filePath(QStringLiteral("gibtsnicht"));
    } else if (homeValue == QLatin1String("file")) {
        value = QDir(home()).filePath(QStringLiteral("datei"));
        QVERIFY(touch(value));
    }
    // Replaces the value from init() and has to come before the window is made; cleanup() puts the
    // real one back.
    qputenv("HOME", QFile::encodeName(value));
    WindowHarness harness;
    QVERIFY(harness.isReady());
    auto *drive1 = harness.control<QComboBox>("Drive1");
    QVERIFY2(isRootEntry(drive1->itemText(0)), qPrintable(drive1->itemText(0)));
    for (int i = 0; i < drive1->count(); ++i)
        QVERIFY(!drive1->itemText(i).contains(QString::fromUtf8("Persönlicher Ordner")));
    // Without a home entry the root volume moves up to place 0 and is the one shown.
    QCOMPARE(drive1->currentIndex(), 0);
}

void HomeDriveTest::startUnderHomeShowsHome()
{
    const QString games = QDir(home()).filePath(QStringLiteral("Spiele/Grevmir"));
    QVERIFY(QDir().mkpath(games));
    QVERIFY(touch(QDir(games).filePath(QStringLiteral("Runde 3.sav"))));
    TempFolder program;
    QVERIFY(QDir::setCurrent(games));
    // The window is made directly, with the working directory already set, because it opens the
    // folder the process stands in. The program's own folder is a separate one outside home.
    MainWindow window(QtPath::fromStd(program.path()));
    auto *drive1 = window.findChild<QComboBox *>(QStringLiteral("Drive1"));
    QVERIFY(drive1);
    QCOMPARE(drive1->currentIndex(), 0);
    QCOMPARE(drive1->currentText(), homeEntry(home()));
    QCOMPARE(canonical(window.folderListFolder()), canonical(games));
    QCOMPARE(window.fileListFolder(), window.folderListFolder());
}

void HomeDriveTest::pickingHomeOpensHome()
{
    // Both the save and the subfolder exist before the window does, so the lists can only show
    // them by reading home when it is picked.
    QVERIFY(touch(QDir(home()).filePath(QStringLiteral("daheim.sav"))));
    QVERIFY(QDir(home()).mkdir(QStringLiteral("Spiele")));
    WindowHarness harness;
    QVERIFY(harness.isReady());
    auto *drive1 = harness.control<QComboBox>("Drive1");
    QVERIFY(isRootEntry(drive1->currentText()));
    drive1->setFocus();
    // The Home key picks a combo box's first entry, which is the home folder only because
    // homeComesFirst() holds.
    QTest::keyClick(drive1, Qt::Key_Home);
    QCOMPARE(drive1->currentText(), homeEntry(home()));
    QCOMPARE(canonical(harness.window().folderListFolder()), canonical(home()));
    QCOMPARE(harness.listedFiles(), QStringList{"daheim.sav"});
    QVERIFY(!harness.dir1()
                 ->findItems(QStringLiteral("Spiele"), Qt::MatchExactly | Qt::MatchRecursive)
                 .isEmpty());

    // Back on the root volume, the folder the program started in opens again.
    QTest::keyClick(drive1, Qt::Key_Down);
    QCOMPARE(canonical(harness.window().folderListFolder()), canonical(harness.savesFolder()));
}

void HomeDriveTest::pickingRootFromUnderHomeOpensRoot()
{
    // Started deep under home: home is that folder's drive, yet picking it opens home itself, and
    // the root volume, which does not count as that folder's drive, opens at its root.
    const QString games = QDir(home()).filePath(QStringLiteral("Spiele"));
    QVERIFY(QDir().mkpath(games));
    TempFolder program;
    QVERIFY(QDir::setCurrent(games));
    MainWindow window(QtPath::fromStd(program.path()));
    auto *drive1 = window.findChild<QComboBox *>(QStringLiteral("Drive1"));
    QVERIFY(drive1);
    QCOMPARE(drive1->currentIndex(), 0);
    drive1->setFocus();
    // From home at place 0, one step down reaches the root volume at place 1.
    QTest::keyClick(drive1, Qt::Key_Down);
    QVERIFY(isRootEntry(drive1->currentText()));
    QCOMPARE(window.folderListFolder(), QStringLiteral("/"));
    QTest::keyClick(drive1, Qt::Key_Up);
    QCOMPARE(drive1->currentText(), homeEntry(home()));
    QCOMPARE(canonical(window.folderListFolder()), canonical(home()));
}

QTEST_MAIN(HomeDriveTest)
#include "HomeDriveTest.moc"
