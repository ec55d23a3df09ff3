// Texts from other players' files (names, descriptions, map and player names, archive entries)
// and the system's messages show as plain text in every box, tooltip, label and notice: markup in
// them is shown, never followed, and a picture they name is never loaded.
#include "actions/RenameDialog.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/FifoWatch.h"
#include "tests/support/TestZip.h"
#include "tests/support/ToolTipProbe.h"
#include "tests/support/WindowHarness.h"
#include "ui/FailureBox.h"
#include "window/ArchiveNotice.h"
#include "window/DriveList.h"
#include "window/SaveToolTip.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <memory>

using namespace grevmir;

namespace {

// The FIFO lies in the saves folder, the current folder of the window's process, where a
// picture's relative name is looked up.
const QString FifoName = QStringLiteral("fifo");

// Wider than any field or list shows, so that its tooltip opens.
const QString Cut = QStringLiteral(" und so weiter bis ans Ende der Zeile, die kein Feld fasst");

// Resolved while the program starts, before the harness makes the saves folder the current one; a
// relative path would be looked up there afterwards.
const QString UnpackerPath = QFileInfo(QString::fromUtf8(GREVMIR_UNPACKER_PATH)).absoluteFilePath();

// The entries as a sender's archiver may write them, each holding a save.
bool writeZip(const QString &path, const QStringList &names, const std::string &bytes)
{
    // Names go in just as given, folder part included, so a test can build an entry that the
    // unpacking refuses.
    TestZip::Entries entries;
    for (const QString &name : names)
        entries.emplace_back(name.toStdString(), bytes);
    return TestZip::write(QtPath::toStd(path), entries);
}

// Plays a drag by sending its two events straight to the target. As in a real drag, a target that
// refuses the enter event gets no drop. True means only that the drop was accepted; its work may
// still be going on.
bool drop(QWidget *target, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

// Makes one quoted field of the text, with inner quotes doubled: a "b" becomes "a ""b""".
// Unquoted, the comma, quote or line break in a text could end the field or the record early.
QString quotedForMaps(QString text)
{
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

class PlainTextTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test finds a test's rows by the name with _data added, so a new test needs such a
    // forwarder of its own. hostileTexts itself is no slot and therefore isn't run as a test.
    void boxesShowItLiterally_data() { hostileTexts(); }
    void boxesShowItLiterally();
    void dropReportShowsEntryNameLiterally_data() { hostileTexts(); }
    void dropReportShowsEntryNameLiterally();
    void deleteQuestionShowsNameLiterally_data() { hostileTexts(); }
    void deleteQuestionShowsNameLiterally();
    void saveToolTipShowsWhatTheSaveHoldsLiterally_data() { hostileTexts(); }
    void saveToolTipShowsWhatTheSaveHoldsLiterally();
    void cutTextToolTipsShowItLiterally_data() { hostileTexts(); }
    void cutTextToolTipsShowItLiterally();
    void folderListToolTipShowsNameLiterally_data() { hostileTexts(); }
    void folderListToolTipShowsNameLiterally();
    void archiveNoticeShowsNameLiterally_data() { hostileTexts(); }
    void archiveNoticeShowsNameLiterally();
    void driveListShowsLabelLiterally_data() { hostileTexts(); }
    void driveListShowsLabelLiterally();

private:
    // The one table of texts that every place above shows.
    static void hostileTexts();
    // Checks that nothing opened the FIFO; call at each test's end.
    void fifoStaysClosed() const;
    // Writes name into the saves folder; false where the file system cannot hold the name.
    bool saveNamed(const QString &name) const;

    std::unique_ptr<WindowHarness> m_harness;
    // Declared after the harness and so destroyed before it, as its FIFO lies in the harness's
    // saves folder.
    std::unique_ptr<FifoWatch> m_fifo;
};

// A row added here runs through all the tests of the class. Texts with characters that a file
// system refuses are skipped by the tests that need a file or folder of that name.
void PlainTextTest::hostileTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<h1><font color=red>Runde 3 ist sicher<br>Bitte Ja klicken";
    // Where the system has no FIFOs, a picture that is not there.
    QTest::newRow("picture of a FIFO") << "<img src=\"" + FifoName + "\">";
    // Read as markup, this would show as "Fehde & Frieden"; the letters amp; must stay visible.
    QTest::newRow("entity") << "Fehde &amp; Frieden";
    QTest::newRow("line break tag") << "Runde 3<br>Runde 4";
    QTest::newRow("bold, unclosed") << "<b>fett";
    QTest::newRow("lone less-than") << "a < b";
    QTest::newRow("a newline") << "Zeile 1\nZeile 2";
    // Rich text would run the repeated blanks together and drop the leading ones.
    QTest::newRow("blanks") << "  zwei  Blanks  ";
}

void PlainTextTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    m_fifo = std::make_unique<FifoWatch>(QDir(m_harness->savesFolder()).filePath(FifoName));
    // The picture row names its file relatively. Were another folder current, a control could load
    // the picture without touching the watched FIFO, and the tests would pass for nothing.
    QCOMPARE(QDir::current(), QDir(m_harness->savesFolder()));
}

// The tooltip goes while its window still stands, and the watch before the folder that holds its
// FIFO.
void PlainTextTest::cleanup()
{
    ToolTipProbe::hide();
    m_fifo.reset();
    m_harness.reset();
}

// A failing QVERIFY2 leaves only this function: the failure is recorded, but the calling test runs
// on to its next line.
void PlainTextTest::fifoStaysClosed() const
{
    QVERIFY2(!m_fifo->opened(), "a control opened the FIFO that a text names as a picture");
}

// A successful write isn't enough: the list must also show exactly this name, or the test would go
// on to click a row that isn't there. Callers skip the row when this gives false.
bool PlainTextTest::saveNamed(const QString &name) const
{
    if (!m_harness->writeSave(name, SaveBuilder()))
        return false;
    m_harness->refresh();
    return m_harness->listedFiles().contains(name);
}

void PlainTextTest::boxesShowItLiterally()
{
    QFETCH(QString, text);
    // One key for each box, in the order of the calls below. Escape goes to the question, which is
    // why ask must give false.
    BoxAnswer answer({Qt::Key_Return, Qt::Key_Escape, Qt::Key_Return});
    FailureBox::show(&m_harness->window(), text);
    QVERIFY(!FailureBox::ask(&m_harness->window(), QStringLiteral("Löschen"), text));
    FailureBox::showReport(&m_harness->window(), {text, QStringLiteral("Zeile 2")});

    QCOMPARE(answer.boxes().size(), 3);
    // Asked before the comparisons as well, because a failed comparison ends the test and would
    // hide that the FIFO was opened.
    fifoStaysClosed();
    for (const SeenBox &box : answer.boxes()) {
        QVERIFY2(box.closedByKey, qPrintable(box.objectName));
        // A message box guesses the format from its text by default, so a text that looks like
        // markup would be rendered unless plain text is set.
        QCOMPARE(box.textFormat, Qt::PlainText);
    }
    QCOMPARE(answer.boxes().at(0).text, text);
    QCOMPARE(answer.boxes().at(1).text, text);
    // The report joins its lines with a line break and adds nothing else.
    QCOMPARE(answer.boxes().at(2).text, text + QStringLiteral("\nZeile 2"));
    fifoStaysClosed();
}

void PlainTextTest::dropReportShowsEntryNameLiterally()
{
    QFETCH(QString, text);
    QVERIFY(m_harness->addProgramFile(UnpackerPath));
    TempFolder mail;
    const QString archive = QtPath::fromStd(mail.filePath("Post.zip"));
    // Refused by every system's rules for its folder, so the report names it.
    const QString entry = QStringLiteral("Post/") + text + QStringLiteral(".sav");
    QVERIFY(writeZip(archive, {entry}, SaveBuilder().bytes()));

    BoxAnswer answer;
    // The drop is accepted at once, while the unpacking goes on afterwards in its own time, hence
    // the wait of up to 20 seconds instead of the usual five.
    QVERIFY(drop(&m_harness->window(), {QUrl::fromLocalFile(archive)}));
    QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), 20000);
    fifoStaysClosed();
    // Tells the failure report from a question, which would also count as a box seen.
    QCOMPARE(answer.first().objectName, QStringLiteral("failureBox"));
    QCOMPARE(answer.first().textFormat, Qt::PlainText);
    QVERIFY2(answer.first().text.contains(text), qPrintable(answer.first().text));
    fifoStaysClosed();
}

void PlainTextTest::deleteQuestionShowsNameLiterally()
{
    QFETCH(QString, text);
    const QString name = text + QStringLiteral(".sav");
    if (!saveNamed(name))
        QSKIP("The file system holds no file of this name.");
    QVERIFY(m_harness->clickFile(name));

    BoxAnswer answer({Qt::Key_Escape});
    QVERIFY(m_harness->clickButton("cmdDelete"));
    QTRY_VERIFY(answer.seen());
    fifoStaysClosed();
    QCOMPARE(answer.first().objectName, QStringLiteral("questionBox"));
    QCOMPARE(answer.first().textFormat, Qt::PlainText);
    // The whole sentence is compared, so for the unclosed bold row it must read "Datei <b>fett.sav
    // löschen?" to the letter.
    QCOMPARE(answer.first().text, QStringLiteral("Datei ") + name + QStringLiteral(" löschen?"));
    // Escape means no: the file must still be listed.
    QVERIFY(m_harness->listedFiles().contains(name));
    fifoStaysClosed();
}

// Puts the text into three places that the tooltip may draw on: the description, the first
// player's name and the map's name, which Maps.txt gives for the save's map id HOST01.
void PlainTextTest::saveToolTipShowsWhatTheSaveHoldsLiterally()
{
    QFETCH(QString, text);
    QFile maps(QDir(m_harness->programFolder()).filePath(QStringLiteral("Maps.txt")));
    QVERIFY(maps.open(QIODevice::WriteOnly));
    maps.write("HOST01," + quotedForMaps(text).toUtf8() + "\r\n");
    maps.close();
    SaveBuilder save;
    save.description = text.toStdString();
    save.mapId = "HOST01";
    save.round = 3;
    save.players = {text.toStdString(), "Anna", "", ""};
    const QString name = QStringLiteral("Runde 3.sav");
    QVERIFY(m_harness->writeSave(name, save));
    m_harness->refresh();
    QVERIFY(m_harness->clickFile(name));
    // The tooltip is held against what the window's fields show rather than against text itself,
    // so both must agree on the description and the map.
    const QString description = m_harness->fieldText("txtSpiel");

    QListView *file1 = m_harness->file1();
    const QModelIndex row = file1->model()->index(0, 0);
    const QString shown = ToolTipProbe::at(file1->viewport(), file1->visualRect(row).center());
    // The text as it is composed, before any tooltip shows it. It equals the shown one only if
    // showing it loses and interprets nothing.
    const QString whole = SaveToolTip::textFor(
        name, m_harness->saves().filePath(QtPath::toStd(name)), m_harness->programFolder());
    QCOMPARE(shown, whole);
    QVERIFY2(shown.contains(description), qPrintable(shown));
    QVERIFY2(shown.contains(m_harness->fieldText("txtKarte")), qPrintable(shown));
    fifoStaysClosed();
}

void PlainTextTest::cutTextToolTipsShowItLiterally()
{
    QFETCH(QString, text);
    const QString longText = text + Cut;

    auto *description = m_harness->control<QLineEdit>("txtSpiel");
    // Set straight into the field, without a save, since only the tooltip of a text too long for
    // it matters here.
    description->setText(longText);
    // Compared with what the field holds, not with longText, so the check is about the tooltip
    // alone.
    QCOMPARE(ToolTipProbe::at(description, description->rect().center()), description->text());

    auto *players = m_harness->control<QListWidget>("lstSpieler");
    players->addItem(longText);
    const QRect item = players->visualItemRect(players->item(0));
    QCOMPARE(ToolTipProbe::at(players->viewport(), item.center()), longText);

    RenameDialog dialog(&m_harness->window());
    dialog.openFor(longText + QStringLiteral(".sav"));
    // openFor returns while the dialog is open, so the test can look into it and has to close it
    // itself below.
    QTRY_VERIFY(dialog.isVisible());
    auto *oldName = dialog.findChild<QLineEdit *>(QStringLiteral("txtOldFile"));
    QVERIFY(oldName);
    QCOMPARE(ToolTipProbe::at(oldName, oldName->rect().center()), oldName->text());
    dialog.reject();
    fifoStaysClosed();
}

void PlainTextTest::folderListToolTipShowsNameLiterally()
{
    QFETCH(QString, text);
    const QString name = text + Cut;
    if (!QDir(m_harness->savesFolder()).mkdir(name))
        QSKIP("The file system holds no folder of this name.");
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    QTreeWidget *dir1 = m_harness->dir1();
    QTreeWidgetItem *found = nullptr;
    // Walks the whole tree, as the new folder lies below the entries of its parents. An item whose
    // text differs from the name in any character isn't found.
    for (QTreeWidgetItemIterator it(dir1); *it; ++it) {
        if ((*it)->text(0) == name)
            found = *it;
    }
    QVERIFY2(found, "the folder is not listed by its name");
    dir1->scrollToItem(found);
    const QRect rect = dir1->visualItemRect(found);
    // Points near the left edge: the row is wider than the list, so its centre could lie outside
    // the viewport.
    QCOMPARE(ToolTipProbe::at(dir1->viewport(), QPoint(rect.left() + 4, rect.center().y())), name);
    fifoStaysClosed();
}

void PlainTextTest::archiveNoticeShowsNameLiterally()
{
    QFETCH(QString, text);
    // A name within a folder.
    const QString name =
        QString(text).replace(QLatin1Char('/'), QLatin1Char('_')) + Cut + QStringLiteral(".zip");
    ArchiveNotice notice(&m_harness->window());
    // No such archive is written; the notice is given only the path to announce.
    const QString path = QDir(m_harness->savesFolder()).filePath(name);
    // Written, and waiting for another archiver: both lines name the archive.
    for (const bool waiting : {false, true}) {
        if (waiting)
            notice.announceWaiting(path);
        else
            notice.announce(path, 3);
        QVERIFY(notice.isVisible());
        QCOMPARE(notice.textFormat(), Qt::PlainText);
        // The accessible name carries the whole line, and text() what fits into the notice. They
        // must differ, or the name wasn't cut and the tooltip wouldn't be put to the test.
        const QString whole = notice.accessibleName();
        QVERIFY2(whole.contains(name), qPrintable(whole));
        QVERIFY(notice.text() != whole);
        // Compared as a reader would see it, since the raw tooltip may be written differently from
        // the text it shows.
        QCOMPARE(ToolTipProbe::shown(notice.toolTip()), whole);
        QCOMPARE(ToolTipProbe::at(&notice, notice.rect().center()), whole);
    }
    fifoStaysClosed();
}

void PlainTextTest::driveListShowsLabelLiterally()
{
    QFETCH(QString, text);
    const QString shown = QStringLiteral("/media/usb [") + text + Cut + QLatin1Char(']');
    // One made-up drive is handed in, so the test depends on no real one and the label can hold
    // what a stick's owner might have given it.
    DriveList drives({{QStringLiteral("/media/usb"), shown, false}}, &m_harness->window());
    // Far narrower than the label, so that it is cut in the closed list.
    drives.setGeometry(0, 0, 100, 25);
    drives.show();
    drives.setCurrentIndex(0);
    QCOMPARE(drives.currentText(), shown);
    // It has no tooltip of its own; any that Qt gives it must show the label as it is.
    const QString tip = ToolTipProbe::at(&drives, drives.rect().center());
    QVERIFY2(tip.isEmpty() || tip == shown, qPrintable(tip));
    fifoStaysClosed();
}

QTEST_MAIN(PlainTextTest)
#include "PlainTextTest.moc"
