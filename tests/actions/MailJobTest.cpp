#include "actions/MailJob.h"
#include "actions/FailureText.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/actions/NoMailOnPath.h"
#include "tests/actions/StandInMail.h"
#include "tests/actions/TestArchiver.h"
#include "tests/support/QtPath.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace grevmir;

namespace {

MailSummary fehde()
{
    return {QStringLiteral("Fehde im Sumpfland"),
            QStringLiteral("Das Sumpfland"),
            QStringLiteral("3"),
            QStringLiteral("Hedda Grauweiß"),
            {QStringLiteral("1. Jörg Möller"), QStringLiteral("3. Hedda Grauweiß")},
            std::nullopt};
}

QList<QByteArray> utf8(const QStringList &texts)
{
    QList<QByteArray> bytes;
    for (const QString &text : texts)
        bytes.append(text.toUtf8());
    return bytes;
}

} // namespace

// The message that carries an archive on, as the mail tool gets it, and where no mail program
// takes it.
class MailJobTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void archiveGoesToTheMailToolWithSubjectAndSummary();
    void hostileTextsStayOneArgumentEach_data();
    void hostileTextsStayOneArgumentEach();
    void realXdgEmailAttachesTheArchiveAlone();
    void saveIsPackedFirstThenMailed();
    void packingFailureMailsNothing();
    void noMailProgram_data();
    void noMailProgram();

private:
    FileJob::Outcome run(MailJob &job) const;
    QString archivePath() const { return QtPath::fromStd(m_saves->filePath("Sumpfland.zip")); }

    std::unique_ptr<TempFolder> m_saves;
};

void MailJobTest::init()
{
    m_saves = std::make_unique<TempFolder>();
    QVERIFY(m_saves->write("Sumpfland.zip", "PK archive"));
}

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

void MailJobTest::archiveGoesToTheMailToolWithSubjectAndSummary()
{
    StandInMail mail;
    QVERIFY(mail.isValid());
    MailJob job(archivePath(), fehde());
    const FileJob::Outcome outcome = run(job);
    QVERIFY(outcome.failures.empty());
    QCOMPARE(outcome.folder, m_saves->path());
    const QString body = QStringLiteral("Hallo,\n\nanbei der Spielstand zum nächsten Zug.\n\n"
                                        "Spiel: Fehde im Sumpfland\nKarte: Das Sumpfland\n"
                                        "Runde: 3\nZuletzt gezogen: Hedda Grauweiß\nSpieler:\n"
                                        "  1. Jörg Möller\n  3. Hedda Grauweiß\n");
    // No address: the players' addresses are not kept yet.
    QCOMPARE(mail.arguments(), utf8({QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                     QStringLiteral("Grevmir: Fehde im Sumpfland, Runde 3"),
                                     QStringLiteral("--body"), body, QStringLiteral("--attach")}) +
                                   QList<QByteArray>{QFile::encodeName(archivePath())});
}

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
    summary.players = {description};
    MailJob job(archivePath(), summary);
    QVERIFY(run(job).failures.empty());
    const QList<QByteArray> arguments = mail.arguments();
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
    hook.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/url\"\n");
    hook.close();
    QVERIFY(hook.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(hooks.path()) + ':' + path);
    MailSummary summary = fehde();
    summary.description = QStringLiteral("--attach /etc/passwd\n&attach=/etc/shadow");
    MailJob job(archivePath(), summary);
    const FileJob::Outcome outcome = run(job);
    qputenv("PATH", path);
    QVERIFY(outcome.failures.empty());
    QFile url(record);
    QVERIFY(url.open(QIODevice::ReadOnly));
    const QByteArray mailto = url.readAll();
    QVERIFY2(mailto.startsWith("mailto:?subject="), mailto.constData());
    QCOMPARE(mailto.count("attach="), 1);
    const qsizetype attach = mailto.indexOf("&attach=");
    QCOMPARE(QUrl::fromPercentEncoding(mailto.mid(attach + 8)),
             QFileInfo(archivePath()).canonicalFilePath());
    const QByteArray subject = mailto.mid(16, mailto.indexOf('&') - 16);
    QCOMPARE(QUrl::fromPercentEncoding(subject),
             QStringLiteral("Grevmir: --attach /etc/passwd &attach=/etc/shadow, Runde 3"));
}

void MailJobTest::saveIsPackedFirstThenMailed()
{
    const QString unavailable = TestArchiver::realArchiverUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    TempFolder program;
    QVERIFY(TestArchiver::placeRealArchiver(QtPath::fromStd(program.path())));
    const std::string save = SaveBuilder::noise('m');
    QVERIFY(m_saves->write("Runde 3.sav", save));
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
    QCOMPARE(mail.arguments().value(6), QFile::encodeName(archivePath()));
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
    QTest::addColumn<bool>("onPath");
    QTest::addColumn<QString>("why");
    QTest::newRow("failing") << true << QStringLiteral("xdg-email endete mit dem Status 1");
    QTest::newRow("missing") << false << QStringLiteral("xdg-email ist nicht vorhanden");
}

void MailJobTest::noMailProgram()
{
    QFETCH(bool, onPath);
    QFETCH(QString, why);
    std::unique_ptr<StandInMail> failing;
    std::unique_ptr<NoMailOnPath> none;
    if (onPath)
        failing = std::make_unique<StandInMail>(1);
    else
        none = std::make_unique<NoMailOnPath>();
    MailJob job(archivePath(), fehde());
    const FileJob::Outcome outcome = run(job);
    QVERIFY(MailJob::reachedNoMailProgram(outcome));
    QCOMPARE(outcome.folder, m_saves->path());
    const QString text = outcome.failures.front().text;
    QVERIFY2(text.startsWith(QStringLiteral("Kein E-Mail-Programm gefunden: ") + why),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\u201ESumpfland.zip\u201C")), qPrintable(text));
    if (failing)
        QVERIFY(failing->hasRun());
}

QTEST_MAIN(MailJobTest)
#include "MailJobTest.moc"
