#include "actions/MailJob.h"
#include "actions/FailureText.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/actions/StandInMail.h"
#include "tests/actions/TestArchiver.h"
#include "tests/support/QtPath.h"
#include "ui/NativePath.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#ifdef Q_OS_WIN
#include "ui/system/MapiLibrary.h"
#include "ui/system/SimpleMapi.h"
#endif

using namespace grevmir;

namespace {

// The summary the tests start from. The players carry their slot numbers in the text, with slot 2
// left out, and the next player's address is unset, so a message has no recipient unless a test
// adds one.
MailSummary fehde()
{
    return {QStringLiteral("Fehde im Sumpfland"),
            QStringLiteral("Das Sumpfland"),
            QStringLiteral("3"),
            QStringLiteral("Hedda Grauweiß"),
            {QStringLiteral("1. Jörg Möller"), QStringLiteral("3. Hedda Grauweiß")},
            std::nullopt};
}

// The body expected for fehde(), written out by hand so that it does not depend on the code under
// test. A change to a field in fehde() has to be made here too.
const QString FehdeBody = QStringLiteral("Hallo,\n\nanbei der Spielstand zum nächsten Zug.\n\n"
                                         "Spiel: Fehde im Sumpfland\nKarte: Das Sumpfland\n"
                                         "Runde: 3\nZuletzt gezogen: Hedda Grauweiß\nSpieler:\n"
                                         "  1. Jörg Möller\n  3. Hedda Grauweiß\n");

#ifndef Q_OS_WIN
// Command lines are compared as bytes, so a wrong encoding cannot hide behind equal QStrings. File
// names do not go through here but through QFile::encodeName().
QList<QByteArray> utf8(const QStringList &texts)
{
    QList<QByteArray> bytes;
    for (const QString &text : texts)
        bytes.append(text.toUtf8());
    return bytes;
}
#endif

// What no stand-in answers with: the way to a mail program is not there at all, or (on
// Windows) its library lacks MAPISendMailW.
const int NoWay = -1;
// Both are negative, which keeps them apart from the answers in the rows of noMailProgram_data(),
// all of them positive.
const int NoSendMail = -2;

} // namespace

// The message that carries an archive on, as the way to the mail program gets it, and where no
// mail program takes it.
class MailJobTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void messageIsCarriedWhole_data();
    void messageIsCarriedWhole();
    void saveIsPackedFirstThenMailed();
    void packingFailureMailsNothing();
    void noMailProgram_data();
    void noMailProgram();
    void jobGoneWhileTheComposeWindowIsOpen();
#ifdef Q_OS_WIN
    void closedComposeWindowIsNoFailure();
#else
    void xdgEmailGetsOneArgumentEach();
    void hostileTextsStayOneArgumentEach_data();
    void hostileTextsStayOneArgumentEach();
    void realXdgEmailAttachesTheArchiveAlone();
#endif

private:
    FileJob::Outcome run(MailJob &job) const;
    QString archivePath() const
    {
        return QtPath::fromStd(m_saves->filePath("Sumpfland.zip"));
    }

    std::unique_ptr<TempFolder> m_saves;
};

// The archive's content is a mere placeholder: a job given a finished archive only passes its path
// on, so it need not unpack.
void MailJobTest::init()
{
    m_saves = std::make_unique<TempFolder>();
    QVERIFY(m_saves->write("Sumpfland.zip", "PK archive"));
}

// Starts the job and returns the outcome its finished signal carries. The spy is made before
// start() because the signal may come while start() still runs; waiting then would sit out the
// whole timeout for a second one. Anything but exactly one signal gives a default Outcome.
FileJob::Outcome MailJobTest::run(MailJob &job) const
{
    QSignalSpy finished(&job, &FileJob::finished);
    job.start();
    if (finished.isEmpty())
        finished.wait(TestArchiver::Timeout);
    if (finished.size() != 1)
        return {};
    return finished.front().front().value<FileJob::Outcome>();
}

// The column "addressed" says whether the address is expected to reach the mail program. Two
// addresses in one text, or one with a leading dash that a command line would take for an option,
// are left out, and the message goes without a recipient.
void MailJobTest::messageIsCarriedWhole_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("addressed");
    QTest::newRow("no address") << QStringLiteral("Fehde im Sumpfland")
                                << QStringLiteral("Sumpfland.zip") << QString() << false;
    QTest::newRow("umlauts, blanks, address") << QStringLiteral("Größte Fehde – Runde „Süd“")
                                              << QStringLiteral("Spielstände März/Fehde ü ß.zip")
                                              << QStringLiteral("anna@example.org") << true;
    QTest::newRow("address not plain")
        << QStringLiteral("Fehde") << QStringLiteral("Sumpfland.zip")
        << QStringLiteral("anna@example.org, bob@example.org") << false;
    QTest::newRow("address that is an option")
        << QStringLiteral("Fehde") << QStringLiteral("Sumpfland.zip")
        << QStringLiteral("-x@example.org") << false;
}

void MailJobTest::messageIsCarriedWhole()
{
    QFETCH(QString, description);
    QFETCH(QString, archive);
    QFETCH(QString, address);
    QFETCH(bool, addressed);
    QVERIFY(m_saves->write(QtPath::toStd(archive), "PK archive"));
    const QString path = QtPath::fromStd(m_saves->filePath(QtPath::toStd(archive)));
    StandInMail mail;
    QVERIFY(mail.isValid());
    MailSummary summary = fehde();
    summary.description = description;
    // An empty text in the row means no address at all, so the optional stays unset.
    if (!address.isEmpty())
        summary.nextAddress = address;
    MailJob job(path, summary);
    const FileJob::Outcome outcome = run(job);
    QVERIFY(outcome.failures.empty());
    // The folder is the archive's own: for "Spielstände März/Fehde ü ß.zip" the subfolder, not the
    // folder made by init().
    QCOMPARE(outcome.folder, nativePath(QFileInfo(path).path()));
    const StandInMail::Message got = mail.received();
    QCOMPARE(got.subject, QStringLiteral("Grevmir: %1, Runde 3").arg(description));
    QString body = FehdeBody;
    // Only the line "Spiel:" depends on the row. The search text includes that label, so the map's
    // line, which also names the Sumpfland, stays untouched.
    body.replace(QStringLiteral("Spiel: Fehde im Sumpfland"),
                 QStringLiteral("Spiel: ") + description);
    QCOMPARE(got.body, body);
    QCOMPARE(got.attachment, nativePath(path));
    QCOMPARE(got.recipients,
             addressed ? QStringList{StandInMail::recipientFor(address)} : QStringList{});
#ifdef Q_OS_WIN
    // The compose window, shown to the player (with a log-on where the mail program wants
    // one), on a thread of its own with no window of ours as its parent; the archive under its
    // own name, not placed in the text.
    const QMultiMap<QString, QString> fields = mail.fields();
    QCOMPARE(fields.value(QStringLiteral("flags")).toULong(), ULONG(MAPI_DIALOG | MAPI_LOGON_UI));
    QCOMPARE(fields.value(QStringLiteral("session")), QStringLiteral("0"));
    QCOMPARE(fields.value(QStringLiteral("uiParam")), QStringLiteral("0"));
    // The call blocks while the compose window is open, so it must not run on the thread that
    // serves the program's own windows.
    QVERIFY(fields.value(QStringLiteral("thread")).toULong() != GetCurrentThreadId());
    QCOMPARE(fields.value(QStringLiteral("files")), QStringLiteral("1"));
    QCOMPARE(fields.value(QStringLiteral("file.name")), QFileInfo(path).fileName());
    QCOMPARE(fields.value(QStringLiteral("file.position")), QStringLiteral("-1"));
    QCOMPARE(fields.value(QStringLiteral("recipients")),
             addressed ? QStringLiteral("1") : QStringLiteral("0"));
    if (addressed) {
        QCOMPARE(fields.value(QStringLiteral("recipient.class")), QString::number(MAPI_TO));
        QCOMPARE(fields.value(QStringLiteral("recipient.name")), address);
    }
#endif
}

// Uses the constructor that also takes the program folder and the save: the job packs first and
// mails the archive it has just written.
void MailJobTest::saveIsPackedFirstThenMailed()
{
    const QString unavailable = TestArchiver::realArchiverUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    TempFolder program;
    QVERIFY(TestArchiver::placeRealArchiver(QtPath::fromStd(program.path())));
    const std::string save = SaveBuilder::noise('m');
    QVERIFY(m_saves->write("Runde 3.sav", save));
    // Removes the placeholder from init(), so that the archive unpacked below can only be the one
    // this job wrote.
    QVERIFY(QFile::remove(archivePath()));
    StandInMail mail;
    QVERIFY(mail.isValid());
    MailJob job(QtPath::fromStd(program.path()), archivePath(), m_saves->filePath("Runde 3.sav"),
                fehde());
    const FileJob::Outcome outcome = run(job);
    QVERIFY(outcome.failures.empty());
    QVERIFY(outcome.archive);
    QVERIFY(outcome.archive->written);
    QCOMPARE(outcome.archive->path, archivePath());
    QCOMPARE(outcome.archive->saves, std::optional<qsizetype>(1));
    QCOMPARE(TestArchiver::unpacked(archivePath()), QByteArray::fromStdString(save));
    QCOMPARE(mail.received().attachment, nativePath(archivePath()));
}

void MailJobTest::packingFailureMailsNothing()
{
    TempFolder program; // without an archiver
    StandInMail mail;
    MailJob job(QtPath::fromStd(program.path()), archivePath(), m_saves->filePath("Runde 3.sav"),
                fehde());
    const FileJob::Outcome outcome = run(job);
    QCOMPARE(outcome.failures.size(), std::size_t(1));
    QVERIFY(!MailJob::reachedNoMailProgram(outcome));
    QVERIFY(!mail.hasRun());
}

void MailJobTest::noMailProgram_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << NoWay << NoMailProgram::reason();
#ifdef Q_OS_WIN
    QTest::newRow("without MAPISendMailW")
        << NoSendMail
        << QStringLiteral("mapi32.dll bietet MAPISendMailW nicht an (Simple MAPI ab Windows 8).");
    QTest::newRow("failure") << int(MAPI_E_FAILURE)
                             << QStringLiteral("Simple MAPI meldete MAPI_E_FAILURE: Kein "
                                               "E-Mail-Programm ist als Standard eingerichtet, "
                                               "oder es meldete einen Fehler.");
    QTest::newRow("log-on") << int(MAPI_E_LOGIN_FAILURE)
                            << QStringLiteral("Simple MAPI meldete MAPI_E_LOGIN_FAILURE: Die "
                                              "Anmeldung beim E-Mail-Programm schlug fehl.");
    QTest::newRow("not supported") << int(MAPI_E_NOT_SUPPORTED)
                                   << QStringLiteral("Simple MAPI meldete MAPI_E_NOT_SUPPORTED: "
                                                     "Das Standard-E-Mail-Programm unterstützt "
                                                     "Simple MAPI nicht.");
    QTest::newRow("attachment") << int(MAPI_E_ATTACHMENT_NOT_FOUND)
                                << QStringLiteral("Simple MAPI meldete "
                                                  "MAPI_E_ATTACHMENT_NOT_FOUND: Das "
                                                  "E-Mail-Programm fand das Archiv nicht.");
    QTest::newRow("unknown") << 999 << QStringLiteral("Simple MAPI meldete den Fehler 999.");
#else
    QTest::newRow("failing") << 1
                             << QStringLiteral("xdg-email endete mit dem Status 1, ohne eines "
                                               "zu öffnen.");
#endif
}

// Sets up one of three obstacles, runs the job and expects the same kind of failure from each. The
// pointers are declared out here so that the obstacle outlives the block that makes it and is
// still in place when the job runs.
void MailJobTest::noMailProgram()
{
    QFETCH(int, answer);
    QFETCH(QString, why);
    std::unique_ptr<StandInMail> failing;
    std::unique_ptr<NoMailProgram> none;
    if (answer == NoWay) {
        none = std::make_unique<NoMailProgram>();
    } else if (answer == NoSendMail) {
#ifdef Q_OS_WIN
        grevmir::MapiLibrary::replaceForTests(
            QFileInfo(QString::fromUtf8(GREVMIR_STAND_IN_MAPI_BARE_PATH))
                .absoluteFilePath()
                .toStdWString());
#endif
    } else {
        failing = std::make_unique<StandInMail>(unsigned(answer));
        QVERIFY(failing->isValid());
    }
    MailJob job(archivePath(), fehde());
    const FileJob::Outcome outcome = run(job);
#ifdef Q_OS_WIN
    // Taken back before the first check, because a failing check leaves the function and the
    // replaced library would stay for the tests that follow.
    if (answer == NoSendMail)
        grevmir::MapiLibrary::replaceForTests({});
#endif
    QVERIFY(MailJob::reachedNoMailProgram(outcome));
    // The folder is reported with the failure too, so that the player can still be shown where the
    // archive lies.
    QCOMPARE(outcome.folder, m_saves->path());
    QCOMPARE(outcome.failures.front().text, FailureText::noMailProgram(why, "Sumpfland.zip"));
    // Checks the opening words literally as well, since the comparison above takes its expected
    // text from FailureText itself.
    QVERIFY2(outcome.failures.front().text.startsWith(
                 QStringLiteral("Kein E-Mail-Programm gefunden: ") + why),
             qPrintable(outcome.failures.front().text));
    if (failing)
        QVERIFY(failing->hasRun());
}

// The compose window may stay open longer than the job: the job goes, and its answer is heard
// by nobody.
void MailJobTest::jobGoneWhileTheComposeWindowIsOpen()
{
    StandInMail mail;
    QVERIFY(mail.isValid());
    mail.hold();
    auto job = std::make_unique<MailJob>(archivePath(), fehde());
    QSignalSpy finished(job.get(), &FileJob::finished);
    job->start();
    QVERIFY(QTest::qWaitFor([&] { return mail.hasRun(); }, TestArchiver::Timeout));
    QVERIFY(finished.isEmpty());
    job.reset();
    mail.release();
    // Keeps the event loop running for half a second, so that a late answer would have the time to
    // arrive and be counted by the spy.
    QTest::qWait(500);
    QVERIFY(finished.isEmpty());
    // A job after it reaches the mail program as before.
    MailJob next(archivePath(), fehde());
    QVERIFY(run(next).failures.empty());
}

#ifdef Q_OS_WIN

// MAPI_USER_ABORT is an error code to Simple MAPI, but here it means the player changed his mind.
// It must therefore end the job without a failure, and without the message that no mail program
// was found.
void MailJobTest::closedComposeWindowIsNoFailure()
{
    StandInMail mail(MAPI_USER_ABORT);
    QVERIFY(mail.isValid());
    MailJob job(archivePath(), fehde());
    QSignalSpy finished(&job, &FileJob::finished);
    job.start();
    QVERIFY(finished.wait(TestArchiver::Timeout));
    QVERIFY(mail.hasRun());
    const auto outcome = finished.front().front().value<FileJob::Outcome>();
    QVERIFY(outcome.failures.empty());
    QVERIFY(!MailJob::reachedNoMailProgram(outcome));
}

#else

// Compares the whole command line, order included. The address comes last and has no option before
// it, which is why an address that looks like an option has to be kept out.
void MailJobTest::xdgEmailGetsOneArgumentEach()
{
    StandInMail mail;
    QVERIFY(mail.isValid());
    MailSummary summary = fehde();
    summary.nextAddress = QStringLiteral("anna@example.org");
    MailJob job(archivePath(), summary);
    QVERIFY(run(job).failures.empty());
    const QList<QByteArray> expected =
        utf8({QStringLiteral("--utf8"), QStringLiteral("--subject"),
              QStringLiteral("Grevmir: Fehde im Sumpfland, Runde 3"), QStringLiteral("--body"),
              FehdeBody, QStringLiteral("--attach")}) +
        QList<QByteArray>{QFile::encodeName(archivePath()), "anna@example.org"};
    QCOMPARE(mail.arguments(), expected);
}

// Each description would do something else if it were split, run by a shell or read as an option.
// The subject keeps it literally except for line breaks: "Fehde\nBcc: x@y\r\n" becomes "Fehde Bcc:
// x@y", with one blank inside and nothing at the end.
void MailJobTest::hostileTextsStayOneArgumentEach_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("subject");
    QTest::newRow("option") << QStringLiteral("--attach /etc/passwd")
                            << QStringLiteral("Grevmir: --attach /etc/passwd, Runde 3");
    QTest::newRow("leading dash") << QStringLiteral("-x") << QStringLiteral("Grevmir: -x, Runde 3");
    QTest::newRow("quotes and shell") << QStringLiteral("\"a' $(rm -rf ~) `b`;")
                                      << QStringLiteral("Grevmir: \"a' $(rm -rf ~) `b`;, Runde 3");
    // A line break would start a header field of its own.
    QTest::newRow("line breaks") << QStringLiteral("Fehde\nBcc: x@y\r\n")
                                 << QStringLiteral("Grevmir: Fehde Bcc: x@y, Runde 3");
    QTest::newRow("mailto") << QStringLiteral("mailto:x@y?attach=/etc/passwd")
                            << QStringLiteral("Grevmir: mailto:x@y?attach=/etc/passwd, Runde 3");
}

void MailJobTest::hostileTextsStayOneArgumentEach()
{
    QFETCH(QString, description);
    QFETCH(QString, subject);
    StandInMail mail;
    QVERIFY(mail.isValid());
    MailSummary summary = fehde();
    summary.description = description;
    // The description serves as a player's name too, so that the body carries the hostile text in
    // two places.
    summary.players = {description};
    MailJob job(archivePath(), summary);
    QVERIFY(run(job).failures.empty());
    const QList<QByteArray> arguments = mail.arguments();
    // Without an address these are --utf8, --subject and its text, --body and its text, --attach
    // and the path: seven, however many blanks or quotes the description has.
    QCOMPARE(arguments.size(), 7);
    QCOMPARE(arguments[1], QByteArray("--subject"));
    QCOMPARE(arguments[2], subject.toUtf8());
    QCOMPARE(arguments[3], QByteArray("--body"));
    QVERIFY(!arguments[4].startsWith('-'));
    QCOMPARE(arguments.last(), QFile::encodeName(archivePath()));
}

// The real xdg-email, as installed, hands the message it makes to a hook of the tests' own in
// place of a mail program: a hostile description stays in the subject, and the archive is the
// one attachment.
void MailJobTest::realXdgEmailAttachesTheArchiveAlone()
{
    const QString real = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (real.isEmpty())
        QSKIP("xdg-email (xdg-utils) is not installed");
    QTemporaryDir hooks;
    QVERIFY(hooks.isValid());
    const QString record = hooks.filePath(QStringLiteral("url"));
    QFile hook(hooks.filePath(QStringLiteral("xdg-email-hook.sh")));
    QVERIFY(hook.open(QIODevice::WriteOnly));
    // xdg-email calls a program of this name, if it finds one on PATH, with the mailto address as
    // its argument. The script writes that argument to "url" in its own folder, without a line
    // break at the end.
    hook.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/url\"\n");
    hook.close();
    QVERIFY(hook.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The hook's folder goes in front and the old PATH stays behind it, as xdg-email and the tools
    // it calls are still needed. The old value is put back before the checks, so a failing one
    // cannot leave it changed.
    qputenv("PATH", QFile::encodeName(hooks.path()) + ':' + path);
    MailSummary summary = fehde();
    // Tries both ways to a second attachment: an option on the command line and a further field in
    // the mailto address.
    summary.description = QStringLiteral("--attach /etc/passwd\n&attach=/etc/shadow");
    MailJob job(archivePath(), summary);
    const FileJob::Outcome outcome = run(job);
    qputenv("PATH", path);
    QVERIFY(outcome.failures.empty());
    QFile url(record);
    QVERIFY(url.open(QIODevice::ReadOnly));
    const QByteArray mailto = url.readAll();
    QVERIFY2(mailto.startsWith("mailto:?subject="), mailto.constData());
    // The description's own "attach=" does not count as long as its "=" is percent-encoded;
    // unencoded, it would make two.
    QCOMPARE(mailto.count("attach="), 1);
    const qsizetype attach = mailto.indexOf("&attach=");
    // 8 is the length of "&attach=", and the attachment is the last field, so the rest is the
    // path. It is compared with the canonical path because xdg-email resolves links.
    QCOMPARE(QUrl::fromPercentEncoding(mailto.mid(attach + 8)),
             QFileInfo(archivePath()).canonicalFilePath());
    // 16 is the length of "mailto:?subject=". The subject ends at the first "&", so the one in the
    // description must arrive encoded or the text would be cut short there.
    const QByteArray subject = mailto.mid(16, mailto.indexOf('&') - 16);
    QCOMPARE(QUrl::fromPercentEncoding(subject),
             QStringLiteral("Grevmir: --attach /etc/passwd &attach=/etc/shadow, Runde 3"));
}

#endif

QTEST_MAIN(MailJobTest)
#include "MailJobTest.moc"
