#include "actions/ZipDialog.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/actions/StandInMail.h"
#include "tests/actions/TestArchiver.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/FolderShower.h"
#include "tests/support/QtPath.h"
#include "tests/support/WindowHarness.h"
#include "ui/NativePath.h"
#include "ui/system/FileUrl.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <memory>
#include <string>

#ifdef Q_OS_WIN
#include "ui/system/SimpleMapi.h"
#endif

using namespace grevmir;

namespace {

const QString Save = QStringLiteral("Runde 7.sav");

std::string fehde()
{
    SaveBuilder save;
    save.description = "ABC_Fehde im Sumpfland";
    save.mapId = "KARTE1";
    save.round = 7;
    save.players = {"Anna", "", "J\xF6rg", ""}; // Windows-1252, as the game writes
    save.lastMover = 2;                         // slot 3
    return save.over(SaveBuilder::noise('f', 700));
}

} // namespace

// "Per E-Mail senden" as the player reaches it: File1's context menu, and the notice after
// "Datei zippen"; the mail program is a stand-in (for xdg-email on Linux, for Simple MAPI on
// Windows) that records what it gets.
class MailWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuEntryPacksTheSaveAndOpensAMessage();
    void noticeMailsTheArchiveJustWritten();
    void failingMailToolSaysSoAndTheFolderOpens();
    void windowStaysUsableWhileTheComposeWindowIsOpen_data();
    void windowStaysUsableWhileTheComposeWindowIsOpen();
    void windowClosedWhileTheComposeWindowIsOpen();
    void nextPlayersAddressComesFromSpielerTxt_data();
    void nextPlayersAddressComesFromSpielerTxt();

private:
    MainWindow &window() const { return m_harness->window(); }
    QString archive() const
    {
        return window().fileListFolder() + QStringLiteral("/Fehde im Sumpfland.zip");
    }
    // Chooses "Per E-Mail senden" on File1's context menu at the selected save.
    void mailFromMenu();

    std::unique_ptr<WindowHarness> m_harness;
};

void MailWindowTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    const QString unavailable = TestArchiver::realArchiverUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(TestArchiver::placeRealArchiver(m_harness->programFolder()));
    QVERIFY(m_harness->saves().write(QtPath::toStd(Save), fehde()));
    QVERIFY(window().openFolder(m_harness->savesFolder()));
    QVERIFY(m_harness->clickFile(Save));
}

void MailWindowTest::cleanup()
{
    m_harness.reset();
}

void MailWindowTest::mailFromMenu()
{
    auto *list = m_harness->control<QListView>("File1");
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    QMenu *menu = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        menu = window().findChild<QMenu *>(QStringLiteral("File1Menu"));
        return menu && menu->isVisible();
    }));
    QAction *mail = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Per E-&Mail senden"))
            mail = action;
    }
    QVERIFY(mail);
    QVERIFY(mail->isEnabled());
    menu->close();
    mail->trigger();
}

void MailWindowTest::menuEntryPacksTheSaveAndOpensAMessage()
{
    StandInMail mail;
    QVERIFY(mail.isValid());
    mailFromMenu();
    QVERIFY(QTest::qWaitFor([&] { return mail.hasRun(); }, TestArchiver::Timeout));
    const StandInMail::Message got = mail.received();
    QCOMPARE(got.subject, QStringLiteral("Grevmir: ABC_Fehde im Sumpfland, Runde 7"));
    QVERIFY2(got.body.contains(
                 QStringLiteral("\nKarte: KARTE1 (unbekannt)\nRunde: 7\n"
                                "Zuletzt gezogen: Jörg\nSpieler:\n  1. Anna\n  3. Jörg\n")),
             qPrintable(got.body));
    QVERIFY(got.recipients.isEmpty());
    // The archive that "Datei zippen" proposes, in the save's folder, written whole.
    QCOMPARE(got.attachment, nativePath(archive()));
    QCOMPARE(TestArchiver::unpacked(archive()), QByteArray::fromStdString(fehde()));
    // The notice names it, and offers no second mail of it.
    QLabel *notice = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        notice = window().findChild<QLabel *>(QStringLiteral("lblNotice"));
        return notice && notice->isVisible();
    }));
    QCOMPARE(notice->accessibleName(),
             QStringLiteral("Archiv „Fehde im Sumpfland.zip“ geschrieben: 1 Spielstand."));
    QVERIFY(!notice->findChild<QPushButton *>(QStringLiteral("cmdMailArchive"))->isVisible());
}

void MailWindowTest::nextPlayersAddressComesFromSpielerTxt_data()
{
    QTest::addColumn<QByteArray>("players");
    QTest::addColumn<QByteArray>("address");
    // Jörg in slot 3 moved last; Anna in slot 1 moves next.
    QTest::newRow("next player listed") << QByteArray("J\xC3\xB6rg,joerg@example.org\r\n"
                                                      "Anna,anna@example.org\r\n")
                                        << QByteArray("anna@example.org");
    QTest::newRow("only the last mover listed")
        << QByteArray("J\xC3\xB6rg,joerg@example.org\r\n") << QByteArray();
    QTest::newRow("no Spieler.txt") << QByteArray() << QByteArray();
}

void MailWindowTest::nextPlayersAddressComesFromSpielerTxt()
{
    QFETCH(QByteArray, players);
    QFETCH(QByteArray, address);
    if (!players.isEmpty()) {
        QFile file(QDir(m_harness->programFolder()).filePath(QStringLiteral("Spieler.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(players), players.size());
    }
    StandInMail mail;
    QVERIFY(mail.isValid());
    mailFromMenu();
    QVERIFY(QTest::qWaitFor([&] { return mail.hasRun(); }, TestArchiver::Timeout));
    QCOMPARE(mail.received().recipients,
             address.isEmpty()
                 ? QStringList{}
                 : QStringList{StandInMail::recipientFor(QString::fromUtf8(address))});
}

void MailWindowTest::noticeMailsTheArchiveJustWritten()
{
    QVERIFY(m_harness->clickButton("cmdZip"));
    auto *dialog = window().findChild<ZipDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    QCOMPARE(edit->text(), QStringLiteral("Fehde im Sumpfland.zip"));
    QTest::keyClick(edit, Qt::Key_Return);
    QPushButton *button = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            button = window().findChild<QPushButton *>(QStringLiteral("cmdMailArchive"));
            return button && button->isVisible();
        },
        TestArchiver::Timeout));
    QCOMPARE(button->text(), QStringLiteral("Per E-&Mail senden"));
    // The line keeps its whole width above the button.
    auto *notice = m_harness->control<QLabel>("lblNotice");
    QCOMPARE(notice->accessibleName(),
             QStringLiteral("Archiv „Fehde im Sumpfland.zip“ geschrieben: 1 Spielstand."));
    QVERIFY(!button->geometry().intersects(notice->contentsRect()));
    // Another save selected meanwhile does not change what goes with the archive.
    QVERIFY(m_harness->saves().write("Andere.sav", SaveBuilder::noise('x', 700)));
    StandInMail mail;
    QVERIFY(mail.isValid());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return mail.hasRun(); }, TestArchiver::Timeout));
    const StandInMail::Message got = mail.received();
    QCOMPARE(got.subject, QStringLiteral("Grevmir: ABC_Fehde im Sumpfland, Runde 7"));
    QCOMPARE(got.attachment, nativePath(archive()));
}

// A mail program that fails: the same box as without one, and the folder opens (the main
// window's actions test takes the way without one).
void MailWindowTest::failingMailToolSaysSoAndTheFolderOpens()
{
#ifdef Q_OS_WIN
    StandInMail failing(MAPI_E_FAILURE);
    const QString why = QStringLiteral("Simple MAPI meldete MAPI_E_FAILURE: ");
#else
    StandInMail failing(1);
    const QString why = QStringLiteral("xdg-email endete mit dem Status 1");
#endif
    QVERIFY(failing.isValid());
    FolderShower shower;
    BoxAnswer answer;
    mailFromMenu();
    QVERIFY(QTest::qWaitFor([&] { return answer.seen(); }, TestArchiver::Timeout));
    const QString text = answer.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("Kein E-Mail-Programm gefunden: ") + why),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("„Fehde im Sumpfland.zip“")), qPrintable(text));
    QCOMPARE(answer.first().textFormat, Qt::PlainText);
    QCOMPARE(shower.shown, QList<QUrl>{fileUrl(QtPath::toStd(window().fileListFolder()))});
    QVERIFY(QFile::exists(archive()));
}

void MailWindowTest::windowStaysUsableWhileTheComposeWindowIsOpen_data()
{
    QTest::addColumn<unsigned>("answer");
    QTest::newRow("sent") << 0u;
#ifdef Q_OS_WIN
    // The player closed the compose window without sending: no failure either.
    QTest::newRow("closed unsent") << unsigned(MAPI_USER_ABORT);
#endif
}

// The compose window stays open as long as the player likes; the window goes on meanwhile, and
// the notice names the archive once the mail program has answered.
void MailWindowTest::windowStaysUsableWhileTheComposeWindowIsOpen()
{
    QFETCH(unsigned, answer);
    StandInMail mail(answer);
    QVERIFY(mail.isValid());
    mail.hold();
    FolderShower shower;
    BoxAnswer boxes;
    mailFromMenu();
    QVERIFY(QTest::qWaitFor([&] { return mail.hasRun(); }, TestArchiver::Timeout));
    // Another save is chosen and shown while the mail program holds the message.
    SaveBuilder other;
    other.description = "Zweite";
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 8.sav"), other));
    m_harness->refresh();
    QVERIFY(m_harness->clickFile(QStringLiteral("Runde 8.sav")));
    QCOMPARE(m_harness->fieldText("txtSpiel"), QStringLiteral("Zweite"));
    auto *notice = window().findChild<QLabel *>(QStringLiteral("lblNotice"));
    QVERIFY(!notice || !notice->isVisible());
    mail.release();
    QVERIFY(QTest::qWaitFor(
        [&] {
            return notice = window().findChild<QLabel *>(QStringLiteral("lblNotice")),
                   notice && notice->isVisible();
        },
        TestArchiver::Timeout));
    QCOMPARE(notice->accessibleName(),
             QStringLiteral("Archiv „Fehde im Sumpfland.zip“ geschrieben: 1 Spielstand."));
    QVERIFY(!boxes.seen());
    QVERIFY(shower.shown.isEmpty());
}

// The player ends the program with the compose window open: the window goes at once, and the
// mail program's answer later reaches nothing.
void MailWindowTest::windowClosedWhileTheComposeWindowIsOpen()
{
    StandInMail mail;
    QVERIFY(mail.isValid());
    mail.hold();
    mailFromMenu();
    QVERIFY(QTest::qWaitFor([&] { return mail.hasRun(); }, TestArchiver::Timeout));
    m_harness.reset();
    mail.release();
    QTest::qWait(500);
}

QTEST_MAIN(MailWindowTest)
#include "MailWindowTest.moc"
