// After the archiver has written the archive, a notice names it and how many saves it now holds,
// without a box, a click or the focus, and goes by itself.
#include "ArchiveNotice.h"
#include "ArchiverLauncher.h"
#include "BoxAnswer.h"
#include "SaveBuilder.h"
#include "TestArchiver.h"
#include "ToolTipProbe.h"
#include "WindowHarness.h"
#include "ZipDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Only the description varies. Tests that leave the dialog's proposed name alone expect Runde
// 3.zip for the description ABC_Runde 3.
SaveBuilder saveOf(const char *description)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = "NORD01";
    save.players = {"Anna", "Bernd", "", ""};
    return save;
}

// As TestArchiver's, taken whole before the harness changes the current folder.
const QString LockHolder =
    QFileInfo(QString::fromUtf8(GREVMIR_LOCK_HOLDER_PATH)).absoluteFilePath();

// Longer than the notice shows, to be sure it has gone by itself.
constexpr int GoneTimeout = ArchiveNotice::ShownMilliseconds + TestArchiver::Timeout;

} // namespace

// Runs the window with its real archiver, except in the last test, which puts a script in the
// archiver's place. init and cleanup surround each test and each data row, so no notice, archive
// or focus carries over from one to the next.
class ArchiveNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wording_data();
    void wording();
    void namesTheArchiveAndItsSavesThenGoes();
    void countsTheSavesTheArchiveNowHolds();
    void longNameLosesItsMiddle();
    void failedArchiverShowsNoNotice();
    void archiveThatIsNoZipIsNamedWithoutCount();

private:
    // Zips name through the dialog into archive (the proposal where empty).
    void zip(const QString &name, const QString &archive = QString());
    // Looked up anew at each call, as there may be no notice before the first archive is written.
    // Check for null until shownNotice has returned the expected text.
    ArchiveNotice *notice() const { return m_harness->control<ArchiveNotice>("lblNotice"); }
    // The notice's text once it shows text; empty when it does not in time.
    QString shownNotice(const QString &text) const;

    std::unique_ptr<WindowHarness> m_harness;
};

void ArchiveNoticeTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    QVERIFY(TestArchiver::placeRealArchiver(m_harness->programFolder()));
    // Both saves are written before the folder is opened, so clickFile can find them without
    // relying on a later refresh of the list.
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 2.sav"), saveOf("ABC_Runde 2")));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 3.sav"), saveOf("ABC_Runde 3")));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
}

void ArchiveNoticeTest::cleanup()
{
    // Without this, the assignment in init would build the next harness while the old one still
    // lived, and a harness changes the current folder.
    m_harness.reset();
}

// Returns once the dialog has closed, not once the archive is written, so callers wait for the
// outcome themselves. A failed QVERIFY leaves only this function: the test counts as failed, but
// its next statements still run.
void ArchiveNoticeTest::zip(const QString &name, const QString &archive)
{
    QVERIFY(m_harness->clickFile(name));
    QVERIFY(m_harness->clickButton("cmdZip"));
    // The dialog is found only if clickButton returns while it is still open.
    auto *dialog = m_harness->window().findChild<ZipDialog *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *txtZip = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    if (!archive.isEmpty())
        txtZip->setText(archive);
    QTest::keyClick(txtZip, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
}

QString ArchiveNoticeTest::shownNotice(const QString &text) const
{
    // The result of the wait is dropped on purpose. The return below gives whatever shows at the
    // end, so a failed comparison prints the wrong text, such as the count 1 where 2 was expected,
    // and not a bare timeout.
    [[maybe_unused]] const bool shown = QTest::qWaitFor(
        [this, &text] { return notice() && notice()->isVisible() && notice()->text() == text; },
        TestArchiver::Timeout);
    return notice() && notice()->isVisible() ? notice()->text() : QString();
}

void ArchiveNoticeTest::wording_data()
{
    QTest::addColumn<std::optional<qsizetype>>("saves");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << std::optional<qsizetype>(1)
                         << QStringLiteral("Archiv „Runde 3.zip“ geschrieben: 1 Spielstand.");
    QTest::newRow("two") << std::optional<qsizetype>(2)
                         << QStringLiteral("Archiv „Runde 3.zip“ geschrieben: 2 Spielstände.");
    // Zero is a known count and takes the plural, as two does; only exactly 1 gives Spielstand.
    QTest::newRow("none") << std::optional<qsizetype>(0)
                          << QStringLiteral("Archiv „Runde 3.zip“ geschrieben: 0 Spielstände.");
    // An empty optional is not zero: the sentence then ends after geschrieben, as the last test
    // expects for a file that cannot be counted.
    QTest::newRow("unknown") << std::optional<qsizetype>()
                             << QStringLiteral("Archiv „Runde 3.zip“ geschrieben.");
}

void ArchiveNoticeTest::wording()
{
    QFETCH(std::optional<qsizetype>, saves);
    QFETCH(QString, text);
    QCOMPARE(ArchiveNotice::textFor(QStringLiteral("Runde 3.zip"), saves), text);
}

void ArchiveNoticeTest::namesTheArchiveAndItsSavesThenGoes()
{
    BoxAnswer answer;
    // The archiver waits for its turn at the folder until the test has put the focus where the
    // player works on.
    const QString held = m_harness->savePath(QStringLiteral("gehalten"));
    QProcess holder;
    holder.start(LockHolder, {QDir::toNativeSeparators(m_harness->savesFolder()),
                              QDir::toNativeSeparators(held)});
    QVERIFY2(holder.waitForStarted(TestArchiver::Timeout), qPrintable(holder.errorString()));
    // Waits for either outcome, so a holder that ends early fails the test at once with its exit
    // status and not after the whole timeout.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(held) || holder.state() == QProcess::NotRunning,
                             TestArchiver::Timeout);
    QVERIFY2(QFile::exists(held),
             qPrintable(QStringLiteral("the turn is not held: status %1").arg(holder.exitCode())));
    zip(QStringLiteral("Runde 3.sav"));
    m_harness->window().activateWindow();
    // focusWidget reports a widget only while its window is active, so the window must be active
    // again after the dialog before the focus is set and compared.
    QVERIFY(QTest::qWaitForWindowActive(&m_harness->window()));
    QWidget *focused = m_harness->control<QPushButton>("cmdDelete");
    focused->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);
    // No notice yet, which shows that the archiver is still waiting and that the focus was set
    // first.
    QVERIFY(!notice() || !notice()->isVisible());
    holder.kill();
    QVERIFY(holder.waitForFinished(TestArchiver::Timeout));

    const QString text = QStringLiteral("Archiv „Runde 3.zip“ geschrieben: 1 Spielstand.");
    QCOMPARE(shownNotice(text), text);
    QVERIFY(m_harness->saves().exists("Runde 3.zip"));
    // Neither focus nor window changed, and the notice covers no control.
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(QApplication::activeWindow(), &m_harness->window());
    QCOMPARE(notice()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(notice()->parentWidget(), &m_harness->window());
    // Only direct children are compared: their geometry is in the window's coordinates, as the
    // notice's is, while that of deeper widgets is relative to their own parents.
    for (QWidget *control :
         m_harness->window().findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control != notice() && control->isVisible())
            QVERIFY2(!control->geometry().intersects(notice()->geometry()),
                     qPrintable(control->objectName()));
    }
    QVERIFY(m_harness->window().rect().contains(notice()->geometry()));

    // The focus is compared again afterwards, because hiding a widget can move it too.
    QTRY_VERIFY_WITH_TIMEOUT(!notice()->isVisible(), GoneTimeout);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(answer.texts(), QStringList());
}

void ArchiveNoticeTest::countsTheSavesTheArchiveNowHolds()
{
    const QString archive = QStringLiteral("Partie.zip");
    zip(QStringLiteral("Runde 2.sav"), archive);
    const QString one = QStringLiteral("Archiv „Partie.zip“ geschrieben: 1 Spielstand.");
    QCOMPARE(shownNotice(one), one);
    // Another save joins the archive.
    zip(QStringLiteral("Runde 3.sav"), archive);
    // The first notice may still be showing, so the wait is for the exact new text and not just
    // for any visible notice.
    const QString two = QStringLiteral("Archiv „Partie.zip“ geschrieben: 2 Spielstände.");
    QCOMPARE(shownNotice(two), two);
    // The same save again replaces its entry; the notice comes anew.
    notice()->hide();
    zip(QStringLiteral("Runde 3.sav"), archive);
    // The replaced entry leaves the count at two, so the text equals the previous one. Only the
    // hide above makes this wait prove a new notice.
    QCOMPARE(shownNotice(two), two);
}

void ArchiveNoticeTest::longNameLosesItsMiddle()
{
    const QString archive =
        QStringLiteral("Frostgrat gegen die Nordmark und das Haidemoor, Runden 200 bis 217.zip");
    zip(QStringLiteral("Runde 3.sav"), archive);
    const QString whole = ArchiveNotice::textFor(archive, 1);
    // Waits for the tooltip, which keeps the whole text. The visible text is shortened to fit, so
    // its exact form depends on font and width and cannot be waited for.
    QTRY_COMPARE_WITH_TIMEOUT(notice() ? ToolTipProbe::shown(notice()->toolTip()) : QString(),
                              whole, TestArchiver::Timeout);
    QVERIFY(notice()->isVisible());
    const QString shown = notice()->text();
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith(QStringLiteral("Archiv „Frost")));
    QVERIFY(shown.endsWith(QStringLiteral("217.zip“ geschrieben: 1 Spielstand.")));
    // Measured in the notice's own font: the shortened text has to fit, or the label would cut off
    // its end as well.
    QVERIFY(notice()->fontMetrics().horizontalAdvance(shown) <= notice()->width());
    QCOMPARE(notice()->accessibleName(), whole);
}

void ArchiveNoticeTest::failedArchiverShowsNoNotice()
{
    BoxAnswer answer;
    // A folder that does not exist: the archiver cannot write there.
    zip(QStringLiteral("Runde 3.sav"), QStringLiteral("Fehlt/Runde 3.zip"));
    // The box marks the end of the failed run. Looking for a notice before it would pass merely
    // because the archiver was still at work.
    QTRY_COMPARE_WITH_TIMEOUT(answer.texts().size(), 1, TestArchiver::Timeout);
    QVERIFY(!notice() || !notice()->isVisible());
}

void ArchiveNoticeTest::archiveThatIsNoZipIsNamedWithoutCount()
{
    // Another archiver in its place, which says it succeeded but wrote something else.
    const QString unavailable = TestArchiver::scriptUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    const QString path = ArchiverLauncher::archiverPath(m_harness->programFolder());
    QFile::remove(path);
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The first argument is the archive to write, quoted because its name holds a space. The
    // status of echo, 0, becomes the script's, so the run counts as a success although the file
    // holds plain text.
    script.write("#!/bin/sh\necho kein Archiv > \"$1\"\n");
    // Closed before it is started, so that the text is on disk and the system does not refuse to
    // run a file still open for writing.
    script.close();
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    zip(QStringLiteral("Runde 3.sav"));
    const QString text = QStringLiteral("Archiv „Runde 3.zip“ geschrieben.");
    QCOMPARE(shownNotice(text), text);
}

QTEST_MAIN(ArchiveNoticeTest)
#include "ArchiveNoticeTest.moc"
