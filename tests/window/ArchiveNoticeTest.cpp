// After the archiver has written the archive, a notice names it and how many saves the archiver
// says it now holds, without a box, a click or the focus, and goes by itself; while the archiver
// waits for another one at the folder, the notice says so.
#include "window/ArchiveNotice.h"
#include "actions/ZipDialog.h"
#include "actions/ZipJob.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/actions/TestArchiver.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/QtPath.h"
#include "tests/support/TestZip.h"
#include "tests/support/ToolTipProbe.h"
#include "tests/support/WindowHarness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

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

// As TestArchiver's, taken whole before the harness changes the current folder.
const QString LockHolder =
    QFileInfo(QString::fromUtf8(GREVMIR_LOCK_HOLDER_PATH)).absoluteFilePath();

// Longer than the notice shows, to be sure it has gone by itself.
constexpr int GoneTimeout = ArchiveNotice::ShownMilliseconds + TestArchiver::Timeout;

// Holds the archiver's turn at a folder while it lives, as another archiver that writes there.
class HeldTurn
{
public:
    // Empty when it holds the turn on folder, else why not.
    QString take(const QString &folder, const QString &marker)
    {
        m_holder.start(LockHolder,
                       {QDir::toNativeSeparators(folder), QDir::toNativeSeparators(marker)});
        if (!m_holder.waitForStarted(TestArchiver::Timeout))
            return m_holder.errorString();
        if (!QTest::qWaitFor(
                [&] { return QFile::exists(marker) || m_holder.state() == QProcess::NotRunning; },
                TestArchiver::Timeout) ||
            !QFile::exists(marker))
            return QStringLiteral("the turn is not held: status %1").arg(m_holder.exitCode());
        return {};
    }
    // Lets the turn go, as a holder that ends.
    bool release()
    {
        m_holder.kill();
        return m_holder.waitForFinished(TestArchiver::Timeout);
    }
    ~HeldTurn()
    {
        if (m_holder.state() != QProcess::NotRunning)
            release();
    }

private:
    QProcess m_holder;
};

QByteArray endRecord(quint16 entries)
{
    const std::string record = TestZip::endRecord(entries);
    return QByteArray(record.data(), static_cast<qsizetype>(record.size()));
}

// Gives the archive comment as its comment; written by our archiver, it has none yet.
bool appendComment(const QString &archive, const QByteArray &comment)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const std::string commented =
        TestZip::withComment(file.readAll().toStdString(), comment.toStdString());
    return !commented.empty() && file.seek(0) &&
           file.write(commented.data(), static_cast<qint64>(commented.size())) ==
               static_cast<qint64>(commented.size());
}

} // namespace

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
    void countsTheSavesBehindAFalseEndRecord_data();
    void countsTheSavesBehindAFalseEndRecord();
    void longNameLosesItsMiddle();
    void progressKeepsItsCount_data();
    void progressKeepsItsCount();
    void failedArchiverShowsNoNotice();
    void archiverThatGivesUpWaitingFails();
    void archiverWaitingWhenTheProgramEndsStillWrites();
    void foreignArchiverIsNamedWithoutCount_data();
    void foreignArchiverIsNamedWithoutCount();

private:
    // Places a script as the archiver that runs body.
    void writeScriptArchiver(const QByteArray &body);
    // Zips name through the dialog into archive (the proposal where empty).
    void zip(const QString &name, const QString &archive = QString());
    ArchiveNotice *notice() const { return m_harness->control<ArchiveNotice>("lblNotice"); }
    // The notice's text once it shows text; empty when it does not in time.
    QString shownNotice(const QString &text) const;
    // The notice's whole line once it is whole, whatever the name lost to fit; empty when it
    // does not show it in time.
    QString shownLine(const QString &whole) const;

    std::unique_ptr<WindowHarness> m_harness;
};

void ArchiveNoticeTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    QVERIFY(TestArchiver::placeRealArchiver(m_harness->programFolder()));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 2.sav"), saveOf("ABC_Runde 2")));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 3.sav"), saveOf("ABC_Runde 3")));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
}

void ArchiveNoticeTest::cleanup()
{
    m_harness.reset();
}

void ArchiveNoticeTest::zip(const QString &name, const QString &archive)
{
    QVERIFY(m_harness->clickFile(name));
    QVERIFY(m_harness->clickButton("cmdZip"));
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
    [[maybe_unused]] const bool shown = QTest::qWaitFor(
        [this, &text] { return notice() && notice()->isVisible() && notice()->text() == text; },
        TestArchiver::Timeout);
    return notice() && notice()->isVisible() ? notice()->text() : QString();
}

QString ArchiveNoticeTest::shownLine(const QString &whole) const
{
    [[maybe_unused]] const bool shown = QTest::qWaitFor(
        [this, &whole] {
            return notice() && notice()->isVisible() && notice()->accessibleName() == whole;
        },
        TestArchiver::Timeout);
    return notice() && notice()->isVisible() ? notice()->accessibleName() : QString();
}

void ArchiveNoticeTest::wording_data()
{
    QTest::addColumn<std::optional<qsizetype>>("saves");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << std::optional<qsizetype>(1)
                         << QStringLiteral("Archiv „Runde 3.zip“ geschrieben: 1 Spielstand.");
    QTest::newRow("two") << std::optional<qsizetype>(2)
                         << QStringLiteral("Archiv „Runde 3.zip“ geschrieben: 2 Spielstände.");
    QTest::newRow("none") << std::optional<qsizetype>(0)
                          << QStringLiteral("Archiv „Runde 3.zip“ geschrieben: 0 Spielstände.");
    QTest::newRow("unknown") << std::optional<qsizetype>()
                             << QStringLiteral("Archiv „Runde 3.zip“ geschrieben.");
}

void ArchiveNoticeTest::wording()
{
    QFETCH(std::optional<qsizetype>, saves);
    QFETCH(QString, text);
    QCOMPARE(ArchiveNotice::textFor(QStringLiteral("Runde 3.zip"), saves), text);
    QCOMPARE(ArchiveNotice::waitingTextFor(QStringLiteral("Runde 3.zip")),
             QStringLiteral("Archiv „Runde 3.zip“ wartet auf ein anderes Programm …"));
}

void ArchiveNoticeTest::writeScriptArchiver(const QByteArray &body)
{
    const QString path = ZipJob::archiverPath(m_harness->programFolder());
    QFile::remove(path);
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body + "\n");
    script.close();
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void ArchiveNoticeTest::namesTheArchiveAndItsSavesThenGoes()
{
    BoxAnswer answer;
    // The archiver waits for its turn at the folder until the test has put the focus where the
    // player works on; meanwhile the notice says that it waits.
    HeldTurn turn;
    const QString unheld =
        turn.take(m_harness->savesFolder(), m_harness->savePath(QStringLiteral("gehalten")));
    QVERIFY2(unheld.isEmpty(), qPrintable(unheld));
    zip(QStringLiteral("Runde 3.sav"));
    m_harness->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_harness->window()));
    QWidget *focused = m_harness->control<QPushButton>("cmdDelete");
    focused->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);
    const QString waiting = ArchiveNotice::waitingTextFor(QStringLiteral("Runde 3.zip"));
    QCOMPARE(shownLine(waiting), waiting);
    // It stays while the archiver waits, longer than a written archive's notice.
    QTest::qWait(ArchiveNotice::ShownMilliseconds + 500);
    QCOMPARE(notice()->isVisible() ? notice()->accessibleName() : QString(), waiting);
    QVERIFY(!m_harness->saves().exists("Runde 3.zip"));
    QVERIFY(turn.release());

    const QString text = QStringLiteral("Archiv „Runde 3.zip“ geschrieben: 1 Spielstand.");
    QCOMPARE(shownNotice(text), text);
    QVERIFY(m_harness->saves().exists("Runde 3.zip"));
    // Neither focus nor window changed, and the notice covers no control.
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(QApplication::activeWindow(), &m_harness->window());
    QCOMPARE(notice()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(notice()->parentWidget(), &m_harness->window());
    for (QWidget *control :
         m_harness->window().findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control != notice() && control->isVisible())
            QVERIFY2(!control->geometry().intersects(notice()->geometry()),
                     qPrintable(control->objectName()));
    }
    QVERIFY(m_harness->window().rect().contains(notice()->geometry()));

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
    const QString two = QStringLiteral("Archiv „Partie.zip“ geschrieben: 2 Spielstände.");
    QCOMPARE(shownNotice(two), two);
    // The same save again replaces its entry; the notice comes anew.
    notice()->hide();
    zip(QStringLiteral("Runde 3.sav"), archive);
    QCOMPARE(shownNotice(two), two);
}

void ArchiveNoticeTest::countsTheSavesBehindAFalseEndRecord_data()
{
    QTest::addColumn<QByteArray>("comment");
    // A reader that took the last end record it finds counted what the comment claims.
    QTest::newRow("999 entries") << QByteArray("Runde 3 ") + endRecord(999);
    QTest::newRow("bare end record") << endRecord(0);
}

void ArchiveNoticeTest::countsTheSavesBehindAFalseEndRecord()
{
    QFETCH(QByteArray, comment);
    QVERIFY(m_harness->writeSave(QStringLiteral("Alt.sav"), saveOf("ABC_Alt")));
    const QString archive = m_harness->savePath(QStringLiteral("Partie.zip"));
    const QString archiver = ZipJob::archiverPath(m_harness->programFolder());
    for (const char *save : {"Alt.sav", "Runde 2.sav", "Runde 3.sav"}) {
        QProcess zip;
        zip.start(archiver,
                  {QDir::toNativeSeparators(archive),
                   QDir::toNativeSeparators(m_harness->savePath(QString::fromUtf8(save)))});
        QVERIFY(zip.waitForFinished(TestArchiver::Timeout));
        QCOMPARE(zip.exitCode(), 0);
    }
    QVERIFY(appendComment(archive, comment));

    zip(QStringLiteral("Runde 3.sav"), QStringLiteral("Partie.zip"));
    const QString three = QStringLiteral("Archiv „Partie.zip“ geschrieben: 3 Spielstände.");
    QCOMPARE(shownNotice(three), three);
}

void ArchiveNoticeTest::longNameLosesItsMiddle()
{
    const QString archive =
        QStringLiteral("Frostgrat gegen die Nordmark und das Haidemoor, Runden 200 bis 217.zip");
    zip(QStringLiteral("Runde 3.sav"), archive);
    const QString whole = ArchiveNotice::textFor(archive, 1);
    QTRY_COMPARE_WITH_TIMEOUT(notice() ? ToolTipProbe::shown(notice()->toolTip()) : QString(),
                              whole, TestArchiver::Timeout);
    QVERIFY(notice()->isVisible());
    const QString shown = notice()->text();
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith(QStringLiteral("Archiv „Frost")));
    QVERIFY(shown.endsWith(QStringLiteral("217.zip“ geschrieben: 1 Spielstand.")));
    QVERIFY(notice()->fontMetrics().horizontalAdvance(shown) <= notice()->width());
    QCOMPARE(notice()->accessibleName(), whole);
}

void ArchiveNoticeTest::progressKeepsItsCount_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("short name") << QStringLiteral("Post.zip");
    QTest::newRow("long name") << QStringLiteral(
        "Frostgrat gegen die Nordmark und das Haidemoor, Runden 200 bis 217.zip");
    QTest::newRow("name with a colon")
        << QStringLiteral("Runde: 3 der Nordmark gegen das Haidemoor und den Frostgrat.zip");
}

// The line too long for the notice gives up the archive's name, never the count behind it.
void ArchiveNoticeTest::progressKeepsItsCount()
{
    QFETCH(QString, name);
    QWidget window;
    window.resize(640, 480);
    ArchiveNotice line(&window);
    window.show();
    const QString count = QStringLiteral(": 120 von 1.000 Spielständen");
    const QString whole = name + QStringLiteral(" wird ausgepackt") + count;
    line.beginProgress();
    line.setProgress(whole);
    auto *cancel = line.findChild<QPushButton *>(QStringLiteral("cmdCancelJob"));
    QVERIFY(cancel);
    QTRY_VERIFY(cancel->isVisible());
    const QString shown = line.text();
    QVERIFY2(shown.endsWith(count), qPrintable(shown));
    QVERIFY2(shown.startsWith(name.left(3)), qPrintable(shown));
    QVERIFY(line.fontMetrics().horizontalAdvance(shown) <= line.width() - cancel->width());
    QCOMPARE(line.accessibleName(), whole);

    line.endProgress(QStringLiteral("Auspacken abgebrochen: 120 von 1.000 Spielständen "
                                    "ausgepackt."));
    QVERIFY2(line.text().endsWith(QStringLiteral(": 120 von 1.000 Spielständen ausgepackt.")),
             qPrintable(line.text()));
    QVERIFY(line.fontMetrics().horizontalAdvance(line.text()) <= line.width());
}

void ArchiveNoticeTest::failedArchiverShowsNoNotice()
{
    BoxAnswer answer;
    // A folder that does not exist: the archiver cannot write there.
    zip(QStringLiteral("Runde 3.sav"), QStringLiteral("Fehlt/Runde 3.zip"));
    QTRY_COMPARE_WITH_TIMEOUT(answer.texts().size(), 1, TestArchiver::Timeout);
    QVERIFY(!notice() || !notice()->isVisible());
}

void ArchiveNoticeTest::archiverThatGivesUpWaitingFails()
{
    BoxAnswer answer;
    HeldTurn turn;
    const QString unheld =
        turn.take(m_harness->savesFolder(), m_harness->savePath(QStringLiteral("gehalten")));
    QVERIFY2(unheld.isEmpty(), qPrintable(unheld));
    // A test build's archiver waits that long instead of a minute.
    qputenv("GREVMIR_ZIP_TURN_SECONDS", "1");
    zip(QStringLiteral("Runde 3.sav"));
    qunsetenv("GREVMIR_ZIP_TURN_SECONDS");
    const QString waiting = ArchiveNotice::waitingTextFor(QStringLiteral("Runde 3.zip"));
    QCOMPARE(shownLine(waiting), waiting);
    // The box says that the archiver gave up; the notice beneath it must not say it still waits.
    bool waitingBesideTheBox = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) && notice()->isVisible())
            waitingBesideTheBox = true;
    });
    look.start(0);

    QTRY_COMPARE_WITH_TIMEOUT(answer.texts().size(), 1, TestArchiver::Timeout);
    look.stop();
    QVERIFY(!waitingBesideTheBox);
    const QString text = answer.texts().value(0);
    QVERIFY2(text.startsWith(QStringLiteral("Das Archiv „")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("Runde 3.zip“ kann nicht geschrieben werden: Ein anderes "
                                          "Programm schreibt seit 1 Sekunde in diesen Ordner.")),
             qPrintable(text));
    QVERIFY(!notice()->isVisible());
    QVERIFY(!m_harness->saves().exists("Runde 3.zip"));
}

void ArchiveNoticeTest::archiverWaitingWhenTheProgramEndsStillWrites()
{
    // A folder that outlives the window and its harness.
    TempFolder saves;
    const std::string content = saveOf("ABC_Nordland").bytes();
    QVERIFY(saves.write("Runde 1.sav", content));
    QVERIFY(m_harness->window().openFolder(QtPath::fromStd(saves.path())));
    HeldTurn turn;
    const QString unheld =
        turn.take(QtPath::fromStd(saves.path()), QtPath::fromStd(saves.filePath("gehalten")));
    QVERIFY2(unheld.isEmpty(), qPrintable(unheld));
    zip(QStringLiteral("Runde 1.sav"), QStringLiteral("Runde 1.zip"));
    // The program ends while the archiver waits; it writes once the turn is free.
    m_harness.reset();
    QTest::qWait(500);
    QVERIFY(turn.release());
    QCOMPARE(TestArchiver::unpacked(QtPath::fromStd(saves.filePath("Runde 1.zip"))),
             QByteArray::fromStdString(content));
}

void ArchiveNoticeTest::foreignArchiverIsNamedWithoutCount_data()
{
    QTest::addColumn<QByteArray>("body");
    // Says it succeeded but wrote something else.
    QTest::newRow("no zip") << QByteArray("echo kein Archiv > \"$1\"");
    QTest::newRow("chatty") << QByteArray("echo \"  adding: $2 (deflated 3%)\"; cp \"$2\" \"$1\"");
    // Only the archiver's last line can be its count.
    QTest::newRow("a count, then chatter")
        << QByteArray("echo 'grevmir-zip: saves 999'; echo \"  adding: $2\"; cp \"$2\" \"$1\"");
    QTest::newRow("a count with more")
        << QByteArray("echo 'grevmir-zip: saves 999 (deflated 3%)'; cp \"$2\" \"$1\"");
}

void ArchiveNoticeTest::foreignArchiverIsNamedWithoutCount()
{
    // Another archiver in its place.
    const QString unavailable = TestArchiver::scriptUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QFETCH(QByteArray, body);
    writeScriptArchiver(body);
    zip(QStringLiteral("Runde 3.sav"));
    const QString text = QStringLiteral("Archiv „Runde 3.zip“ geschrieben.");
    QCOMPARE(shownNotice(text), text);
}

QTEST_MAIN(ArchiveNoticeTest)
#include "ArchiveNoticeTest.moc"
