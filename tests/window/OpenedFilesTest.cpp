// Files that the window is handed to open, as a mail program's "open attachment", a file
// manager's double-click or a later start of the program hands them over: a save among others
// of its folder is shown there; a save alone in its folder and an archive are offered for the
// open folder and brought in as a drop is; anything else is reported, never opened.

#include "tests/support/BoxAnswer.h"
#include "tests/support/PipeOrDevice.h"
#include "tests/support/TestZip.h"
#include "tests/support/WindowHarness.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

using namespace grevmir;

namespace {

// Only the description varies, so the text in txtSpiel tells which save the window has read.
SaveBuilder saveCalled(const std::string &description)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = "NORD01";
    save.round = 3;
    return save;
}

// Absolute, so that the copy finds it from whatever folder is current.
const QString UnpackerPath = QFileInfo(QString::fromUtf8(GREVMIR_UNPACKER_PATH)).absoluteFilePath();

// Call once for each harness: QFile::copy doesn't overwrite, so a second call would give false.
bool withUnpacker(const WindowHarness &harness)
{
    return QFile::copy(UnpackerPath,
                       QDir(harness.programFolder()).filePath(QFileInfo(UnpackerPath).fileName()));
}

// A folder as a mail program leaves an attachment in: the one file and nothing else.
struct MailFolder
{
    TempFolder folder;
    std::filesystem::path file;
};

} // namespace

class OpenedFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void saveAmongOthersIsShownInItsFolder_data();
    void saveAmongOthersIsShownInItsFolder();
    void loneSaveOrArchiveIsOfferedForTheOpenFolder_data();
    void loneSaveOrArchiveIsOfferedForTheOpenFolder();
    void otherFilesAreReportedAndNeverOpened();
    void namedFolderIsOpened();
};

void OpenedFilesTest::saveAmongOthersIsShownInItsFolder_data()
{
    QTest::addColumn<bool>("inOpenFolder");
    QTest::addColumn<int>("othersBeside");
    // A save of the open folder is there, even when it is the only one.
    QTest::newRow("another folder with saves") << false << 2;
    QTest::newRow("the open folder") << true << 1;
    QTest::newRow("the open folder, the save alone") << true << 0;
}

// The first row puts Runde 1.sav and Runde 2.sav beside Fehde.SAV in a folder that isn't open, so
// three files must be listed once the window has moved there. The other rows stay in the open
// folder.
void OpenedFilesTest::saveAmongOthersIsShownInItsFolder()
{
    QFETCH(bool, inOpenFolder);
    QFETCH(int, othersBeside);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    TempFolder elsewhere;
    const TempFolder &folder = inOpenFolder ? harness.saves() : elsewhere;
    for (int i = 0; i < othersBeside; ++i)
        QVERIFY(folder.write("Runde " + std::to_string(i + 1) + ".sav",
                             saveCalled("Alt " + std::to_string(i)).bytes()));
    // The ending in capitals must count as a save's too, and the selected name must keep its case.
    QVERIFY(folder.write("Fehde.SAV", saveCalled("Fehde im Sumpfland").bytes()));
    harness.refresh();

    // Has to exist before the call: a box that opens within openFiles holds it up until it is
    // answered. No box is expected in this test.
    BoxAnswer answer;
    harness.window().openFiles({folder.filePath("Fehde.SAV")});

    QCOMPARE(harness.window().fileListFolder(), QtPath::fromStd(folder.path()));
    QCOMPARE(harness.window().selectedFileName(), QStringLiteral("Fehde.SAV"));
    // The description stands inside the save, so this shows that the file was read and not merely
    // selected in the list.
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Fehde im Sumpfland"));
    QCOMPARE(harness.listedFiles().size(), othersBeside + 1);
    QVERIFY2(!answer.seen(), qPrintable(answer.texts().join(u'|')));
}

// An empty expectedSelected marks the row in which nothing is brought in. questionHolds is a part
// of the question, so that the rows can check its start and its end separately.
void OpenedFilesTest::loneSaveOrArchiveIsOfferedForTheOpenFolder_data()
{
    QTest::addColumn<QStringList>("mailed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expectedListed");
    QTest::addColumn<QString>("expectedSelected");
    QTest::addColumn<QString>("questionHolds");

    const QStringList before{QStringLiteral("Alt.sav")};
    QTest::newRow("a save, Enter brings it in")
        << QStringList{"Anhang.sav"} << int(Qt::Key_Return) << QStringList{"Alt.sav", "Anhang.sav"}
        << QStringLiteral("Anhang.sav")
        << QStringLiteral("Den Spielstand Anhang.sav in den Ordner");
    QTest::newRow("a save, Escape leaves the folder")
        << QStringList{"Anhang.sav"} << int(Qt::Key_Escape) << before << QString()
        << QStringLiteral("kopieren?");
    // Two saves come out of the one archive, and the selection ends on the later name, Zwei.sav.
    QTest::newRow("an archive, Enter unpacks it")
        << QStringList{"Post.zip"} << int(Qt::Key_Return)
        << QStringList{"Alt.sav", "Eins.sav", "Zwei.sav"} << QStringLiteral("Zwei.sav")
        << QStringLiteral("Die Spielstände des Archivs Post.zip in den Ordner");
    // Two files handed over at once give a single question but three new saves: Anhang.sav itself,
    // and Eins.sav and Zwei.sav from the archive.
    QTest::newRow("a save and an archive, one question")
        << QStringList{"Anhang.sav", "Post.zip"} << int(Qt::Key_Return)
        << QStringList{"Alt.sav", "Anhang.sav", "Eins.sav", "Zwei.sav"}
        << QStringLiteral("Zwei.sav") << QStringLiteral("Diese 2 Dateien in den Ordner");
}

void OpenedFilesTest::loneSaveOrArchiveIsOfferedForTheOpenFolder()
{
    QFETCH(QStringList, mailed);
    QFETCH(int, key);
    QFETCH(QStringList, expectedListed);
    QFETCH(QString, expectedSelected);
    QFETCH(QString, questionHolds);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    // The rows with an archive need the unpacker in the program folder; the others merely carry it
    // along.
    QVERIFY(withUnpacker(harness));
    QVERIFY(harness.writeSave(QStringLiteral("Alt.sav"), saveCalled("Alt")));
    harness.refresh();
    const QString openFolder = harness.window().fileListFolder();

    // Each file in a folder of its own, as mail programs keep their attachments.
    std::vector<MailFolder> folders(mailed.size());
    std::vector<std::filesystem::path> files;
    for (qsizetype i = 0; i < mailed.size(); ++i) {
        const std::string name = mailed[i].toStdString();
        // A reference into the vector, so that the folders outlive this loop: the last check looks
        // for the mailed files in them.
        MailFolder &mail = folders[size_t(i)];
        if (name.ends_with(".zip"))
            QVERIFY(TestZip::write(mail.folder.filePath(name),
                                   {{"Eins.sav", saveCalled("Eins").bytes()},
                                    {"Zwei.sav", saveCalled("Zwei").bytes()}}));
        else
            QVERIFY(mail.folder.write(name, saveCalled("Aus der Post").bytes()));
        files.push_back(mail.folder.filePath(name));
    }

    BoxAnswer answer({key});
    harness.window().openFiles(files);

    // The question is asked and answered within openFiles, so it can be checked at once. What it
    // brings in may arrive later, hence the waiting further down.
    QCOMPARE(answer.boxes().size(), 1);
    const SeenBox question = answer.first();
    QVERIFY2(question.text.contains(questionHolds), qPrintable(question.text));
    // The question writes the folder in the system's manner, with backslashes on Windows, while
    // fileListFolder uses Qt's slashes.
    QVERIFY2(question.text.contains(QDir::toNativeSeparators(openFolder)),
             qPrintable(question.text));
    // Names are looked for one by one only when several files were handed over, since the text in
    // questionHolds then gives just their number.
    for (const QString &name : mailed)
        QVERIFY2(mailed.size() == 1 || question.text.contains(name), qPrintable(question.text));
    // Yes is the default button, which is why Enter brings the files in.
    QCOMPARE(question.defaultButton, QStringLiteral("&Ja"));
    // After Escape there is no change to wait for, so a fixed pause gives a copy made in spite of
    // the answer time to show up in the list. Otherwise the new selection is the sign that the
    // files have arrived.
    if (expectedSelected.isEmpty()) {
        QTest::qWait(200);
    } else {
        QTRY_COMPARE(harness.window().selectedFileName(), expectedSelected);
    }
    QCOMPARE(harness.window().fileListFolder(), openFolder);
    QCOMPARE(harness.listedFiles(), expectedListed);
    // The mail program's copies stay as they were.
    for (const std::filesystem::path &file : files)
        QVERIFY(std::filesystem::exists(file));
}

// Hands over files that are refused for different reasons in one call. They must end up in one
// report, with the open folder and its list left alone.
void OpenedFilesTest::otherFilesAreReportedAndNeverOpened()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(harness.writeSave(QStringLiteral("Alt.sav"), saveCalled("Alt")));
    harness.refresh();
    const QString openFolder = harness.window().fileListFolder();
    TempFolder mail;
    QVERIFY(mail.write("Brief.txt", "Hallo"));
    // Fehlt.sav is never written; Brief.txt exists but is no save.
    std::vector<std::filesystem::path> files{mail.filePath("Fehlt.sav"),
                                             mail.filePath("Brief.txt")};
    // Grows together with files: one piece of the report for each refused file.
    QStringList expected{QStringLiteral("gibt es nicht"), QStringLiteral("weder ein Spielstand")};
    // A FIFO named like a save would hang whatever read it.
    if (PipeOrDevice::supported()) {
        QVERIFY(PipeOrDevice::makeFifo(mail.filePath("Rohr.sav")).empty());
        files.push_back(mail.filePath("Rohr.sav"));
        expected.append(QStringLiteral("Rohr.sav ist keine gewöhnliche Datei"));
    }

    // Also keeps the test going, as the report would otherwise wait for someone to close it.
    BoxAnswer answer;
    harness.window().openFiles(files);

    // One box, whether two files are refused or, where FIFOs exist, three.
    QCOMPARE(answer.boxes().size(), 1);
    const QString report = answer.first().text;
    for (const QString &line : expected)
        QVERIFY2(report.contains(line), qPrintable(report));
    // The report quotes file names, which Qt could otherwise take for markup.
    QCOMPARE(answer.first().textFormat, Qt::PlainText);
    QCOMPARE(harness.window().fileListFolder(), openFolder);
    QCOMPARE(harness.listedFiles(), QStringList{"Alt.sav"});
}

// The path handed over is the folder itself. It is opened where it is and without a question,
// although it holds a single save, which would be offered for copying if the file were named
// instead.
void OpenedFilesTest::namedFolderIsOpened()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    TempFolder other;
    QVERIFY(other.write("Dort.sav", saveCalled("Dort").bytes()));

    BoxAnswer answer;
    harness.window().openFiles({other.path()});

    QCOMPARE(harness.window().fileListFolder(), QtPath::fromStd(other.path()));
    QCOMPARE(harness.listedFiles(), QStringList{"Dort.sav"});
    QVERIFY(!answer.seen());
}

QTEST_MAIN(OpenedFilesTest)
#include "OpenedFilesTest.moc"
