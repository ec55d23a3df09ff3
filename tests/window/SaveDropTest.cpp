// Saves and archives dropped onto the main window from a mail program or a file manager: copied
// or unpacked into the open folder while the window stays usable, the new save selected and
// shown, what failed in one box; a long drop shows its progress at the window's foot, where it
// can be cancelled. What the drop itself does to each file is DropJob's, tested with it.

#include "actions/DropJob.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/SystemText.h"
#include "tests/support/TestZip.h"
#include "tests/support/WindowHarness.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <string>
#include <utility>
#include <vector>

using namespace grevmir;

namespace {

// Drops are played by sending drag and drop events straight to a widget, after which each test
// watches what the window does. A test builds its own WindowHarness with an open folder and,
// beside it, a TempFolder that stands for the sending program. The work goes on after the drop has
// been accepted, so results are awaited with the QTRY macros before files, list and summary are
// compared. BoxAnswer has to exist before the drop whose boxes it records. Archives need the
// unpacker from this path in the program folder first; the path is made absolute at start, before
// anything could change the working directory.
const QString UnpackerPath = QFileInfo(QString::fromUtf8(GREVMIR_UNPACKER_PATH)).absoluteFilePath();

// The file need not exist: failuresAreReportedInOneBoxAndTheOthersStay drops the URL of a name it
// never wrote.
QUrl urlOf(const TempFolder &folder, const std::string &name)
{
    return QUrl::fromLocalFile(QtPath::fromStd(folder.filePath(name)));
}

// Drags urls over target and lets go, as a drop from another program arrives: no drag of this
// program's own. False when the window did not take the drag.
bool drop(QWidget *target, const QList<QUrl> &urls)
{
    // Both events hold only a pointer to this object, so it has to outlive them; it is gone once
    // drop() returns.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    // Copy and move are both offered, so the window has to choose. The enter event must come
    // first, because QApplication remembers the widget that accepted it and delivers the drop
    // there. An event starts out ignored, so a drag that no widget takes ends in false below
    // without any drop being sent.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    // Being accepted is not enough. Had the window settled on a move, the sending program would be
    // free to delete its own files, so only a copy counts as taken.
    return dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
}

} // namespace

// QTest runs each slot without the _data suffix once for every row its _data partner adds, or once
// if there is none. The class has no fields: harness and source folder are locals, so no test
// depends on what another left behind.
class SaveDropTest : public QObject
{
    Q_OBJECT

private slots:
    void droppedSaveIsCopiedSelectedAndShown_data();
    void droppedSaveIsCopiedSelectedAndShown();
    void severalSavesAndAnArchiveComeInTheLastSelected();
    void failuresAreReportedInOneBoxAndTheOthersStay();
    void takenNamesAreAskedAboutOnce_data();
    void takenNamesAreAskedAboutOnce();
    void longDropShowsItsProgressAndCanBeCancelled_data();
    void longDropShowsItsProgressAndCanBeCancelled();
    void otherFilesAreNotTaken();
};

void SaveDropTest::droppedSaveIsCopiedSelectedAndShown_data()
{
    // The object name of the widget under the mouse; an empty name stands for the main window
    // itself.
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
    // A save listed beforehand shows that the selection goes to the file that came in and that the
    // old one stays in the list.
    QVERIFY(harness.writeSave(QStringLiteral("Alt.sav"), SaveBuilder::called("Alt")));
    harness.refresh();
    TempFolder mail;
    // The bytes are kept for comparing both ends later. The file name has a space and an
    // upper-case suffix, and both must come through unchanged.
    const std::string bytes = SaveBuilder::called("Aus der Post").bytes();
    QVERIFY(mail.write("Runde 3.SAV", bytes));

    QWidget *widget =
        target.isEmpty() ? &harness.window() : harness.window().findChild<QWidget *>(target);
    QVERIFY(widget);
    BoxAnswer answer;
    QVERIFY(drop(widget, {urlOf(mail, "Runde 3.SAV")}));

    // The drop returns before the copy has to be finished, so this waits for the selection. The
    // checks after it do not wait: list, summary and file must be ready by the time the save is
    // selected.
    QTRY_COMPARE(harness.window().selectedFileName(), QStringLiteral("Runde 3.SAV"));
    QCOMPARE(harness.listedFiles(), (QStringList{"Alt.sav", "Runde 3.SAV"}));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Aus der Post"));
    QCOMPARE(harness.saves().read("Runde 3.SAV"), bytes);
    // The source still has its bytes, so the save was copied and not moved.
    QCOMPARE(mail.read("Runde 3.SAV"), bytes);
    QVERIFY(!answer.seen());
}

void SaveDropTest::severalSavesAndAnArchiveComeInTheLastSelected()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(harness.addProgramFile(UnpackerPath));
    TempFolder mail;
    QVERIFY(mail.write("Eins.sav", SaveBuilder::called("Eins").bytes()));
    // The text file sits between two saves, so unpacking has to pass over it and still reach
    // Drei.sav.
    QVERIFY(TestZip::write(mail.filePath("Post.zip"),
                           {{"Zwei.sav", SaveBuilder::called("Zwei").bytes()},
                            {"Brief.txt", "Hallo"},
                            {"Drei.sav", SaveBuilder::called("Drei").bytes()}}));

    BoxAnswer answer;
    QVERIFY(drop(harness.file1(), {urlOf(mail, "Eins.sav"), urlOf(mail, "Post.zip")}));

    // Last means last to arrive, not last in the list: the order is Eins, Zwei, Drei, while the
    // list sorted by name begins with Drei.sav.
    QTRY_COMPARE(harness.window().selectedFileName(), QStringLiteral("Drei.sav"));
    QCOMPARE(harness.listedFiles(), (QStringList{"Drei.sav", "Eins.sav", "Zwei.sav"}));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Drei"));
    QVERIFY(!harness.saves().exists("Brief.txt"));
    QVERIFY(!answer.seen());
}

void SaveDropTest::failuresAreReportedInOneBoxAndTheOthersStay()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    // The same bytes go into the open folder and into the source, which makes Runde 1.sav a save
    // that is already there rather than a different one under a taken name.
    const std::string same = SaveBuilder::called("Schon da").bytes();
    QVERIFY(harness.saves().write("Runde 1.sav", same));
    harness.refresh();
    TempFolder mail;
    QVERIFY(mail.write("Runde 1.sav", same));
    QVERIFY(mail.write("Runde 2.sav", SaveBuilder::called("Zwei").bytes()));

    BoxAnswer answer;
    // Fort.sav was never written, so reading it fails. It stands before Runde 2.sav, which must
    // arrive in spite of the failure.
    QVERIFY(drop(harness.file1(), {urlOf(mail, "Runde 1.sav"), urlOf(mail, "Fort.sav"),
                                   urlOf(mail, "Runde 2.sav")}));

    // One text is expected for both failures, its lines in the order of the drop.
    QTRY_VERIFY(answer.seen());
    // The save that is there already needs no question.
    QCOMPARE(answer.texts(),
             QStringList{QStringLiteral("Die Datei Runde 1.sav ist schon in diesem Ordner.\n"
                                        "Die Datei Fort.sav kann nicht gelesen werden: %1")
                             .arg(SystemText::of(std::errc::no_such_file_or_directory))});
    QCOMPARE(answer.first().objectName, QStringLiteral("failureBox"));
    QCOMPARE(harness.saves().read("Runde 1.sav"), same);
    // The selection goes to the save that did arrive, although two of the three files failed.
    QCOMPARE(harness.window().selectedFileName(), QStringLiteral("Runde 2.sav"));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Zwei"));
    QCOMPARE(harness.listedFiles(), (QStringList{"Runde 1.sav", "Runde 2.sav"}));
}

void SaveDropTest::takenNamesAreAskedAboutOnce_data()
{
    // The key pressed in the box. The other columns are the save selected at the end, the whole
    // list, the round in the summary, and whether the files come loose or in one archive.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("shownRound");
    QTest::addColumn<bool>("archive");

    QTest::newRow("Ersetzen") << int(Qt::Key_E) << "Sumpf.sav"
                              << QStringList{"Fehde.sav", "Gut.sav", "Sumpf.sav"} << "13" << false;
    // The new saves take their round into the name: Sumpf.sav of round 13 becomes Sumpf Runde
    // 13.sav, and the old Sumpf.sav stays beside it.
    QTest::newRow("Beide behalten") << int(Qt::Key_B) << "Sumpf Runde 13.sav"
                                    << QStringList{"Fehde.sav", "Fehde Runde 13.sav", "Gut.sav",
                                                   "Sumpf.sav", "Sumpf Runde 13.sav"}
                                    << "13" << false;
    // Skipping leaves Gut.sav as the only arrival, so it is selected and the summary shows its
    // round 3 rather than 13.
    QTest::newRow("Überspringen by Enter")
        << int(Qt::Key_Return) << "Gut.sav" << QStringList{"Fehde.sav", "Gut.sav", "Sumpf.sav"}
        << "3" << false;
    // Escape must end like the default button, with nothing replaced.
    QTest::newRow("Überspringen by Escape")
        << int(Qt::Key_Escape) << "Gut.sav" << QStringList{"Fehde.sav", "Gut.sav", "Sumpf.sav"}
        << "3" << false;
    QTest::newRow("Ersetzen from an archive")
        << int(Qt::Key_E) << "Sumpf.sav" << QStringList{"Fehde.sav", "Gut.sav", "Sumpf.sav"} << "13"
        << true;
    QTest::newRow("Beide behalten from an archive")
        << int(Qt::Key_B) << "Sumpf Runde 13.sav"
        << QStringList{"Fehde.sav", "Fehde Runde 13.sav", "Gut.sav", "Sumpf.sav",
                       "Sumpf Runde 13.sav"}
        << "13" << true;
}

void SaveDropTest::takenNamesAreAskedAboutOnce()
{
    QFETCH(int, key);
    QFETCH(QString, selected);
    QFETCH(QStringList, listed);
    QFETCH(QString, shownRound);
    QFETCH(bool, archive);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(harness.addProgramFile(UnpackerPath));
    // Both old saves hold the same bytes, which differ from the new ones in name and round, so a
    // replaced file can be told from a kept one.
    const std::string old = SaveBuilder::called("Alt").bytes();
    QVERIFY(harness.saves().write("Fehde.sav", old));
    QVERIFY(harness.saves().write("Sumpf.sav", old));
    harness.refresh();
    TempFolder mail;
    const std::string next =
        SaveBuilder::called("Neu").with([](SaveBuilder &s) { s.round = 13; }).bytes();
    QVERIFY(mail.write("Fehde.sav", next));
    QVERIFY(mail.write("Sumpf.sav", next));
    QVERIFY(mail.write("Gut.sav", SaveBuilder::called("Gut").bytes()));

    // The archive is written in every row but dropped only when the archive column says so. Its
    // entries have the order of the loose files, so the same save comes last either way.
    QVERIFY(TestZip::write(mail.filePath("Post.zip"), {{"Fehde.sav", mail.read("Fehde.sav")},
                                                       {"Gut.sav", mail.read("Gut.sav")},
                                                       {"Sumpf.sav", mail.read("Sumpf.sav")}}));

    // This key answers the box as soon as it opens; the drop below could otherwise wait for a
    // choice for ever.
    BoxAnswer answer({key});
    const QList<QUrl> urls = archive ? QList<QUrl>{urlOf(mail, "Post.zip")}
                                     : QList<QUrl>{urlOf(mail, "Fehde.sav"), urlOf(mail, "Gut.sav"),
                                                   urlOf(mail, "Sumpf.sav")};
    QVERIFY(drop(harness.file1(), urls));

    QTRY_VERIFY(answer.seen());
    // The box is seen before its answer has been carried out, so selection and list are each
    // awaited as well.
    QTRY_COMPARE(harness.window().selectedFileName(), selected);
    QTRY_COMPARE(harness.listedFiles(), listed);
    // Two names are taken, yet one question covers both. Gut.sav is free, so the box text counts 2
    // files and leaves it out.
    QCOMPARE(answer.boxes().size(), 1);
    const SeenBox box = answer.first();
    QCOMPARE(box.objectName, QStringLiteral("takenBox"));
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.text, QStringLiteral("Diese 2 Dateien gibt es in diesem Ordner schon:\n"
                                      "Fehde.sav\nSumpf.sav\n\n"
                                      "Die Wahl gilt für alle: „Ersetzen“ legt die alten in den "
                                      "Papierkorb, „Beide behalten“ bringt die neuen unter Namen "
                                      "mit ihrer Runde dazu."));
    QCOMPARE(box.buttons,
             (QStringList{"&Ersetzen", "&Beide behalten", QStringLiteral("&Überspringen")}));
    // Enter pressed without reading must not replace anything, so the default is to skip.
    QCOMPARE(box.defaultButton, QStringLiteral("&Überspringen"));
    QVERIFY(box.closedByKey);
    QTRY_COMPARE(harness.fieldText("txtRunde").trimmed(), shownRound);
    // Only Ersetzen changes the files under the old names; after the other answers they must still
    // hold the old bytes.
    const bool replaced = key == Qt::Key_E;
    QCOMPARE(harness.saves().read("Fehde.sav"), replaced ? next : old);
    QCOMPARE(harness.saves().read("Sumpf.sav"), replaced ? next : old);
    if (key == Qt::Key_B) {
        QCOMPARE(harness.saves().read("Fehde Runde 13.sav"), next);
        QCOMPARE(harness.saves().read("Sumpf Runde 13.sav"), next);
    }
}

void SaveDropTest::longDropShowsItsProgressAndCanBeCancelled_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("click on abbrechen") << false;
    // Escape elsewhere leaves the program.
    QTest::newRow("Escape on abbrechen") << true;
}

void SaveDropTest::longDropShowsItsProgressAndCanBeCancelled()
{
    QFETCH(bool, byEscape);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(harness.addProgramFile(UnpackerPath));
    TempFolder mail;
    // Archives of a thousand saves each, which take the unpacker a while one after another.
    QList<QUrl> urls;
    for (const char *name : {"A", "B", "C"}) {
        TestZip::Entries entries;
        // Counting from 1000 to 1999 gives every number four digits, so sorting by name keeps the
        // order of the entries. The check of the last listed save below relies on that. Each save
        // is 1024 + 204800 = 205824 bytes long, about 206 MB for one archive.
        for (int i = 0; i < 1000; ++i)
            entries.emplace_back(std::string(name) + " " + std::to_string(1000 + i) + ".sav",
                                 SaveBuilder::noise(static_cast<std::uint32_t>(i), 1024) +
                                     std::string(200 * 1024, name[0]));
        const std::string archive = std::string("Post ") + name + ".zip";
        QVERIFY(TestZip::write(mail.filePath(archive), entries));
        urls.append(urlOf(mail, archive));
    }
    // A plain save behind the archives shows whether the cancel also stops what had not begun.
    QVERIFY(mail.write("Danach.sav", SaveBuilder::called("Danach").bytes()));
    urls.append(urlOf(mail, "Danach.sav"));

    // The window's event loop runs on while the drop is brought in.
    bool ranDuringTheDrop = false;
    // Declared after the harness and the flag, which its lambda holds by reference, so the timer
    // is destroyed before them.
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        // A tick can only come from a running event loop. One that finds the job running proves
        // that the window was not blocked; before the job exists findChild gives null.
        if (auto *job = harness.window().findChild<DropJob *>(); job && job->isRunning())
            ranDuringTheDrop = true;
    });
    beat.start(10);

    BoxAnswer answer;
    QVERIFY(drop(harness.file1(), urls));
    QTRY_VERIFY(harness.window().findChild<QLabel *>(QStringLiteral("lblNotice")));
    auto *notice = harness.window().findChild<QLabel *>(QStringLiteral("lblNotice"));
    auto *cancel = notice->findChild<QPushButton *>(QStringLiteral("cmdCancelJob"));
    QVERIFY(cancel);
    // The button may take a while to appear, hence 30 seconds in place of the macro's usual five.
    QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible(), 30000);
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->accessibleName().contains(QStringLiteral(".zip wird ausgepackt")),
             qPrintable(notice->accessibleName()));
    QVERIFY(ranDuringTheDrop);
    // Another drop waits for none: it is refused while this one runs.
    QVERIFY(!drop(harness.file1(), {urlOf(mail, "Danach.sav")}));

    // The spy has to listen before the key or click, so that a request to leave caused by either
    // is counted.
    QSignalSpy leaving(&harness.window(), &MainWindow::leaveRequested);
    if (byEscape) {
        // Escape is meant for the button, so the button must have the focus first.
        cancel->setFocus();
        QVERIFY(cancel->hasFocus());
        QTest::keyClick(cancel, Qt::Key_Escape);
    } else {
        QTest::mouseClick(cancel, Qt::LeftButton);
    }
    // The hidden button is the sign that the drop has ended; the wait is long because stopping
    // need not be immediate.
    QTRY_VERIFY_WITH_TIMEOUT(!cancel->isVisible(), 30000);
    QCOMPARE(leaving.count(), 0);
    // The keyboard goes back to the file list, not to whatever follows the button.
    if (byEscape)
        QVERIFY(harness.file1()->hasFocus());
    QVERIFY2(notice->accessibleName().startsWith(QStringLiteral("Auspacken abgebrochen: ")) ||
                 notice->accessibleName().startsWith(QStringLiteral("Abgebrochen: ")),
             qPrintable(notice->accessibleName()));
    QVERIFY(notice->isVisible());
    QVERIFY(!answer.seen());
    // The saves brought in stay, the last of them selected; the save after the archives did
    // not come.
    const QStringList listed = harness.listedFiles();
    QVERIFY(!listed.contains(QStringLiteral("Danach.sav")));
    // The cancel may come before any save has been brought in; then there is no selection to
    // compare.
    if (!listed.isEmpty())
        QCOMPARE(harness.window().selectedFileName(), listed.back());
    // Three archives of 1000 saves would make 3000, so fewer shows that the cancel cut the work
    // short.
    QVERIFY(listed.size() < 3000);
    // The next drop is taken again.
    QVERIFY(drop(harness.file1(), {urlOf(mail, "Danach.sav")}));
    QTRY_COMPARE(harness.window().selectedFileName(), QStringLiteral("Danach.sav"));
}

void SaveDropTest::otherFilesAreNotTaken()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    TempFolder mail;
    QVERIFY(mail.write("Brief.txt", "Hallo"));

    QVERIFY(!drop(harness.file1(), {urlOf(mail, "Brief.txt")}));
    // The name ends in .sav, but the URL is not a local file.
    QVERIFY(!drop(harness.file1(), {QUrl(QStringLiteral("https://example.org/Runde.sav"))}));
    // A host names another machine (on Windows a share), not this one's file of that path.
    QVERIFY(mail.write("Runde.sav", SaveBuilder::called("Fremd").bytes()));
    QUrl withHost = urlOf(mail, "Runde.sav");
    withHost.setHost(QStringLiteral("tmp"));
    QVERIFY(!drop(harness.file1(), {withHost}));
    // Gives events already queued a turn, so that a file wrongly taken has a chance to show in the
    // list.
    QTest::qWait(0);
    QVERIFY(harness.listedFiles().isEmpty());
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here as well.
QTEST_MAIN(SaveDropTest)
#include "SaveDropTest.moc"
