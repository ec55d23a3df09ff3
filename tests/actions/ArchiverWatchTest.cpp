// The program watches the archiver it started without waiting for it: a failure shows in the
// failure box, a success shows nothing, and an archiver still at work when the program ends
// finishes anyway.
#include "actions/ZipDialog.h"
#include "actions/ZipJob.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/actions/TestArchiver.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/QtPath.h"
#include "tests/support/WindowHarness.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace grevmir;

namespace {

std::string saveOf(const std::string &description)
{
    SaveBuilder save;
    save.description = description;
    save.players = {"Anna", "", "", ""};
    return save.bytes(700);
}

} // namespace

class ArchiverWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void outcomeIsReported_data();
    void outcomeIsReported();
    void archiverOutlivesTheProgram();

private:
    void writeArchiver(const QByteArray &body);
    void zipSelectedSave();

    std::unique_ptr<WindowHarness> m_harness;
};

void ArchiverWatchTest::init()
{
    const QString unavailable = TestArchiver::scriptUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    QVERIFY(m_harness->saves().write("Runde 1.sav", saveOf("ABC_Nordland")));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
}

void ArchiverWatchTest::cleanup()
{
    m_harness.reset();
}

void ArchiverWatchTest::writeArchiver(const QByteArray &body)
{
    const QString path = ZipJob::archiverPath(m_harness->programFolder());
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body + "\n");
    script.close();
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void ArchiverWatchTest::zipSelectedSave()
{
    QVERIFY(m_harness->clickFile(QStringLiteral("Runde 1.sav")));
    QVERIFY(m_harness->clickButton("cmdZip"));
    auto *dialog = m_harness->window().findChild<ZipDialog *>();
    QVERIFY(dialog);
    QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("txtZip")), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
}

void ArchiverWatchTest::outcomeIsReported_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("boxTexts");

    QTest::newRow("success, chatty") << QByteArray("echo adding: \"$2\"; exit 0") << QStringList();
    QTest::newRow("failure with a message")
        << QByteArray("echo 'Das Archiv kann nicht geschrieben werden.' >&2; exit 3")
        << QStringList(QStringLiteral("Das Archiv kann nicht geschrieben werden."));
    QTest::newRow("failure without a message")
        << QByteArray("exit 4")
        << QStringList(QStringLiteral("Das Archivprogramm endete mit dem Status 4."));
    QTest::newRow("crash") << QByteArray("kill -SEGV $$")
                           << QStringList(QStringLiteral("Das Archivprogramm ist abgestürzt."));
}

void ArchiverWatchTest::outcomeIsReported()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, boxTexts);
    writeArchiver(body);

    BoxAnswer answer;
    zipSelectedSave();
    // Each job, and the archiver it watches, goes once the archiver has ended and been reported.
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->window().findChildren<ZipJob *>().size(), 0,
                              TestArchiver::Timeout);
    QCOMPARE(m_harness->window().findChildren<QProcess *>().size(), 0);
    QCOMPARE(answer.texts(), boxTexts);
}

void ArchiverWatchTest::archiverOutlivesTheProgram()
{
    TempFolder saves;
    const std::string content = saveOf("ABC_Nordland");
    QVERIFY(saves.write("Runde 1.sav", content));
    QVERIFY(m_harness->window().openFolder(QtPath::fromStd(saves.path())));
    // It waits until the test lets it go on, after the window and its folder have gone; exec,
    // so that the shell no longer reads its script.
    writeArchiver("touch \"$1.started\"; "
                  "exec sh -c 'while [ ! -e \"$1.gate\" ]; do sleep 0.05; done; "
                  "cp \"$2\" \"$1\"' sh \"$@\"");
    zipSelectedSave();
    // The shell has its script open once it has begun: the program folder that holds the
    // script may go then, not before.
    QTRY_VERIFY_WITH_TIMEOUT(saves.exists("Nordland.zip.started"), TestArchiver::Timeout);
    // Every object of the program goes, as when the player leaves.
    m_harness.reset();
    QVERIFY(saves.write("Nordland.zip.gate", "x"));
    QTRY_COMPARE_WITH_TIMEOUT(saves.read("Nordland.zip"), content, TestArchiver::Timeout);
}

QTEST_MAIN(ArchiverWatchTest)
#include "ArchiverWatchTest.moc"
