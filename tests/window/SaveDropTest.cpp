// Saves and archives dropped onto the main window from a mail program or a file manager: copied
// or unpacked into the open folder, never over a save, the new save selected and shown.

#include "BoxAnswer.h"
#include "WindowHarness.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Tests tell saves apart by the description, which txtSpiel shows; map and round are the same in
// each.
SaveBuilder saveCalled(const std::string &description)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = "NORD01";
    save.round = 3;
    return save;
}

// A ZIP archive of the entries, names as they are, as any sender's archiver may write them.
bool writeZip(const std::filesystem::path &path, const Entries &entries)
{
    int error = 0;
    // libzip takes UTF-8 names on every system.
    const std::u8string name = path.u8string();
    const std::string utf8(name.begin(), name.end());
    zip_t *zip = zip_open(utf8.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto &[name, bytes] : entries) {
        // The final 0 keeps the bytes with the caller: libzip neither copies nor frees them and
        // reads them when the archive is closed, so entries must stay alive until zip_close.
        zip_source_t *source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        // A successful zip_file_add takes over the source, so it is freed here just when a step
        // failed; zip_source_free accepts null, which covers a source that could not be made.
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

// Made absolute when the program starts, so a relative path from the build keeps its meaning if
// the working directory changes later.
const QString UnpackerPath = QFileInfo(QString::fromUtf8(GREVMIR_UNPACKER_PATH)).absoluteFilePath();

// The unpacker in the program folder, where the window starts it from.
bool withUnpacker(const WindowHarness &harness)
{
    // QFile::copy does not overwrite, so a second call for the same harness returns false. It
    // keeps the file's permissions, and thus the right to run the program.
    return QFile::copy(UnpackerPath,
                       QDir(harness.programFolder()).filePath(QFileInfo(UnpackerPath).fileName()));
}

QUrl urlOf(const TempFolder &folder, const std::string &name)
{
    return QUrl::fromLocalFile(QtPath::fromStd(folder.filePath(name)));
}

// Drags urls over target and lets go, as a drop from another program arrives: no drag of this
// program's own. False when the window did not take the drag.
bool drop(QWidget *target, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    // The enter event must come first: QApplication offers it to the target and then to its
    // parents, and sends the drop to the widget that accepted it. This is how a drop on a child
    // widget can reach the window.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    // Both actions are offered, and the window must settle on copying; after a move the source
    // program could delete its file.
    return dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
}

} // namespace

// The tests put the incoming files in a TempFolder, apart from the saves folder. Taking them in
// may outlast the drop event, so where files are taken the result is awaited with QTRY_COMPARE or
// QTRY_VERIFY before the other checks.
class SaveDropTest : public QObject
{
    Q_OBJECT

private slots:
    void droppedSaveIsCopiedSelectedAndShown_data();
    void droppedSaveIsCopiedSelectedAndShown();
    void severalSavesAndAnArchiveComeInTheLastSelected();
    void takenNameIsRefusedAndTheOthersStay();
    void archiveEntriesThatAreNoPlainNamesAreRefusedByName();
    void archiveWithoutTheUnpackerIsRefusedAndTheSavesStillCome();
    void otherFilesAreNotTaken();
};

void SaveDropTest::droppedSaveIsCopiedSelectedAndShown_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("on the file list") << QStringLiteral("File1");
    QTest::newRow("on the summary") << QStringLiteral("txtSpiel");
    QTest::newRow("on the window") << QString();
}

void SaveDropTest::droppedSaveIsCopiedSelectedAndShown()
{
    QFETCH(QString, target);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(harness.writeSave(QStringLiteral("Alt.sav"), saveCalled("Alt")));
    harness.refresh();
    TempFolder mail;
    const std::string bytes = saveCalled("Aus der Post").bytes();
    // The ending in capitals must be taken like .sav, and the copy keeps the name's spelling.
    QVERIFY(mail.write("Runde 3.SAV", bytes));

    // The empty name stands for the window itself; findChild with a null name would match a child
    // widget of whatever name.
    QWidget *widget =
        target.isEmpty() ? &harness.window() : harness.window().findChild<QWidget *>(target);
    QVERIFY(widget);
    BoxAnswer answer;
    QVERIFY(drop(widget, {urlOf(mail, "Runde 3.SAV")}));

    QTRY_COMPARE(harness.window().selectedFileName(), QStringLiteral("Runde 3.SAV"));
    QCOMPARE(harness.listedFiles(), (QStringList{"Alt.sav", "Runde 3.SAV"}));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Aus der Post"));
    QCOMPARE(harness.saves().read("Runde 3.SAV"), bytes);
    QCOMPARE(mail.read("Runde 3.SAV"), bytes);
    QVERIFY(!answer.seen());
}

void SaveDropTest::severalSavesAndAnArchiveComeInTheLastSelected()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(withUnpacker(harness));
    TempFolder mail;
    QVERIFY(mail.write("Eins.sav", saveCalled("Eins").bytes()));
    QVERIFY(writeZip(mail.filePath("Post.zip"), {{"Zwei.sav", saveCalled("Zwei").bytes()},
                                                 {"Brief.txt", "Hallo"},
                                                 {"Drei.sav", saveCalled("Drei").bytes()}}));

    BoxAnswer answer;
    QVERIFY(drop(harness.file1(), {urlOf(mail, "Eins.sav"), urlOf(mail, "Post.zip")}));

    QTRY_COMPARE(harness.window().selectedFileName(), QStringLiteral("Drei.sav"));
    QCOMPARE(harness.listedFiles(), (QStringList{"Drei.sav", "Eins.sav", "Zwei.sav"}));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Drei"));
    QVERIFY(!harness.saves().exists("Brief.txt"));
    QVERIFY(!answer.seen());
}

// The taken name comes first in the drop, so the arrival of Runde 2.sav proves that a refusal does
// not stop the rest.
void SaveDropTest::takenNameIsRefusedAndTheOthersStay()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    const std::string old = saveCalled("Schon da").bytes();
    QVERIFY(harness.saves().write("Runde 1.sav", old));
    harness.refresh();
    TempFolder mail;
    QVERIFY(mail.write("Runde 1.sav", saveCalled("Neu").bytes()));
    QVERIFY(mail.write("Runde 2.sav", saveCalled("Zwei").bytes()));

    BoxAnswer answer;
    QVERIFY(drop(harness.file1(), {urlOf(mail, "Runde 1.sav"), urlOf(mail, "Runde 2.sav")}));

    // Once the box is up, the other save must already be in and selected, for the checks below do
    // not wait.
    QTRY_VERIFY(answer.seen());
    QCOMPARE(answer.texts(),
             QStringList{QStringLiteral("Die Datei Runde 1.sav gibt es in diesem Ordner schon.")});
    QCOMPARE(answer.first().objectName, QStringLiteral("failureBox"));
    QCOMPARE(harness.saves().read("Runde 1.sav"), old);
    QCOMPARE(harness.window().selectedFileName(), QStringLiteral("Runde 2.sav"));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Zwei"));
    QCOMPARE(harness.listedFiles(), (QStringList{"Runde 1.sav", "Runde 2.sav"}));
}

void SaveDropTest::archiveEntriesThatAreNoPlainNamesAreRefusedByName()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(withUnpacker(harness));
    TempFolder mail;
    const std::string bytes = saveCalled("Gut").bytes();
    // Two entries carry a path, one upwards and one into a folder; Gut.sav is plain and free,
    // Schon.sav plain but taken. One archive thus covers both refusals and a success.
    QVERIFY(writeZip(mail.filePath("Post.zip"), {{"../Runde.sav", bytes},
                                                 {"Ordner/Runde.sav", bytes},
                                                 {"Gut.sav", bytes},
                                                 {"Schon.sav", bytes}}));
    QVERIFY(harness.saves().write("Schon.sav", "alt"));
    harness.refresh();
    QVERIFY(mail.write("Kaputt.zip", "PK kein Archiv"));

    BoxAnswer answer;
    QVERIFY(drop(harness.file1(), {urlOf(mail, "Post.zip"), urlOf(mail, "Kaputt.zip")}));

    QTRY_VERIFY(answer.seen());
    // All refusals share a single box, one line each, ordered by drop and within the archive by
    // entry.
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().text.split(QLatin1Char('\n')),
             (QStringList{"Der Eintrag ../Runde.sav im Archiv Post.zip ist kein einfacher "
                          "Dateiname und wird nicht ausgepackt.",
                          "Der Eintrag Ordner/Runde.sav im Archiv Post.zip ist kein einfacher "
                          "Dateiname und wird nicht ausgepackt.",
                          "Die Datei Schon.sav gibt es in diesem Ordner schon.",
                          "Die Datei Kaputt.zip ist kein lesbares ZIP-Archiv."}));
    QCOMPARE(harness.listedFiles(), (QStringList{"Gut.sav", "Schon.sav"}));
    QCOMPARE(harness.saves().read("Schon.sav"), "alt");
    QCOMPARE(harness.window().selectedFileName(), QStringLiteral("Gut.sav"));
    QVERIFY(!mail.exists("Runde.sav"));
    QVERIFY(!harness.saves().exists("Ordner"));
}

// withUnpacker is not called here, so the test does not put an unpacker into the program folder.
// The archive comes first in the drop, and Eins.sav must still come in after its failure.
void SaveDropTest::archiveWithoutTheUnpackerIsRefusedAndTheSavesStillCome()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    TempFolder mail;
    QVERIFY(mail.write("Eins.sav", saveCalled("Eins").bytes()));
    QVERIFY(writeZip(mail.filePath("Post.zip"), {{"Zwei.sav", saveCalled("Zwei").bytes()}}));

    BoxAnswer answer;
    QVERIFY(drop(harness.file1(), {urlOf(mail, "Post.zip"), urlOf(mail, "Eins.sav")}));

    QTRY_VERIFY(answer.seen());
    QCOMPARE(answer.texts(),
             QStringList{QStringLiteral("Das Archiv Post.zip kann nicht ausgepackt werden: Das "
                                        "Programm %1 im Programmordner fehlt oder brach ab.")
                             .arg(QFileInfo(UnpackerPath).fileName())});
    QCOMPARE(harness.listedFiles(), QStringList{QStringLiteral("Eins.sav")});
    QCOMPARE(harness.window().selectedFileName(), QStringLiteral("Eins.sav"));
}

void SaveDropTest::otherFilesAreNotTaken()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    TempFolder mail;
    QVERIFY(mail.write("Brief.txt", "Hallo"));

    QVERIFY(!drop(harness.file1(), {urlOf(mail, "Brief.txt")}));
    // The ending fits but the address is not local, so the drag must be turned down just like that
    // of the text file.
    QVERIFY(!drop(harness.file1(), {QUrl(QStringLiteral("https://example.org/Runde.sav"))}));
    // Runs pending events, so that a copy started by mistake would have a chance to show in the
    // list.
    QTest::qWait(0);
    QVERIFY(harness.listedFiles().isEmpty());
}

QTEST_MAIN(SaveDropTest)
#include "SaveDropTest.moc"
