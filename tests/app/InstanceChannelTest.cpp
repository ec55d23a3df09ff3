// A later start of the program hands the files named on its command line to the window that
// runs and ends; what comes through the channel is taken only when it is whole and within its
// caps, byte for byte.

#include "app/InstanceChannel.h"
#include "fixtures/TempFolder.h"
#include "platform/DesktopSession.h"
#include "tests/support/QtPath.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace grevmir;
using Files = std::vector<std::filesystem::path>;

// The signal's argument comes out of QSignalSpy as a QVariant; value<Files>() needs the type to be
// known to Qt's meta-type system.
Q_DECLARE_METATYPE(Files)

namespace {

// Absolute, because the program is started with another working folder, from which a relative path
// might not lead to it.
const QString ProgramPath = QFileInfo(QString::fromUtf8(GREVMIR_PROGRAM_PATH)).absoluteFilePath();

// Four bytes, lowest first, on every machine: 7 becomes 07 00 00 00. Lengths of bodies and of
// names both use this form.
QByteArray number(quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    return QByteArray(field, 4);
}

// One name's bytes as the channel carries them: the system's own units.
QByteArray nameBytes(const std::filesystem::path &name)
{
    // The length counts bytes, not characters: "Runde.sav" gives 9 bytes where a native unit is
    // one byte and 18 on Windows, where it is two.
    const auto &native = name.native();
    return QByteArray(reinterpret_cast<const char *>(native.data()),
                      qsizetype(native.size() * sizeof(native[0])));
}

// Puts the eight bytes of the head, the mark and the body's length, before a body. A body is a row
// of entries, each a number() with the name's bytes behind it. The tests build broken messages
// with this, since InstanceChannel::message() is there for whole ones.
QByteArray withHead(const QByteArray &body)
{
    return QByteArrayLiteral("GRVM") + number(quint32(body.size())) + body;
}

} // namespace

// The test plays the running window with an InstanceChannel of its own, and the later start either
// with the real program or with a bare QLocalSocket. Both ends live in this thread when a socket
// is used, so waiting has to keep the event loop turning, which the QTRY macros do.
class InstanceChannelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void laterStartHandsItsFilesOver_data();
    void laterStartHandsItsFilesOver();
    void namesComeThroughByteForByte();
    void brokenOrOversizedMessagesAreDropped_data();
    void brokenOrOversizedMessagesAreDropped();
    void stallingSenderIsDroppedAndOthersServed();
    void oneWindowListens();
    void withoutWindowTheStartOpensItsOwn();

private:
    TempFolder m_runtime;
    QString m_name;
};

void InstanceChannelTest::initTestCase()
{
    // The channel of this test's own, where no window of the player's listens: on Linux in a
    // runtime folder of the test's; the program's later starts find it by the same rule.
#ifndef _WIN32
    std::filesystem::permissions(m_runtime.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    // Set before the name is asked for below, and inherited by the program started later, so both
    // sides arrive at the same channel. The test's own QApplication exists by now, so taking away
    // the display variables does not affect it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QtPath::fromStd(m_runtime.path())));
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
#endif
    m_name = QString::fromStdString(DesktopSession::instanceName());
    QVERIFY2(!m_name.isEmpty(), "no place for the window's channel");
}

void InstanceChannelTest::laterStartHandsItsFilesOver_data()
{
    // "@" stands for the folder of the start, a temporary one that does not exist yet when the
    // rows are made; the test puts its path in. "Grauweiß.sav", given without a folder, must
    // therefore arrive as "@/Grauweiß.sav".
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("none: the window comes to the front") << none << none;
    QTest::newRow("a full path") << QStringList{"@/Post/Fehde Runde 3.sav"}
                                 << QStringList{"@/Post/Fehde Runde 3.sav"};
    QTest::newRow("a name in the folder of the start")
        << QStringList{"Grauweiß.sav", "Neu/Archiv.zip"}
        << QStringList{"@/Grauweiß.sav", "@/Neu/Archiv.zip"};
    QTest::newRow("an option is no file")
        << QStringList{"--neu", "Runde.sav"} << QStringList{"@/Runde.sav"};
}

void InstanceChannelTest::laterStartHandsItsFilesOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    InstanceChannel channel;
    QVERIFY(channel.listen(m_name));
    QSignalSpy handed(&channel, &InstanceChannel::filesHandedOver);
    TempFolder start;
    const QString here = QtPath::fromStd(start.path());
    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), here);

    QProcess later;
    later.setWorkingDirectory(here);
    later.start(ProgramPath, arguments);
    QVERIFY(later.waitForStarted());
    // The channel answers from this event loop.
    QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, 20000);
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);

    // A start without files must also give exactly one signal, with an empty list.
    QTRY_COMPARE(handed.size(), 1);
    const Files files = handed.front().front().value<Files>();
    QStringList got;
    for (const std::filesystem::path &file : files)
        got.append(QDir::fromNativeSeparators(QtPath::fromStd(file)));
    for (QString &path : expected)
        path.replace(QLatin1Char('@'), QDir::fromNativeSeparators(here));
    QCOMPARE(got, expected);
}

void InstanceChannelTest::namesComeThroughByteForByte()
{
    InstanceChannel channel;
    QVERIFY(channel.listen(m_name));
    QSignalSpy handed(&channel, &InstanceChannel::filesHandedOver);
    Files sent{std::filesystem::path(u8"C:/Pöst/Ünd \u2603.sav")};
#ifndef _WIN32
    // A folder named on Windows, unpacked here: its bytes are no UTF-8.
    sent.emplace_back(std::string("/tmp/M\xFC"
                                  "ller/Runde.sav"));
#endif
    QLocalSocket sender;
    sender.connectToServer(m_name);
    QVERIFY(sender.waitForConnected(5000));
    sender.write(InstanceChannel::message(sent));
    QTRY_COMPARE(handed.size(), 1);
    // Order counts as well as content: the vectors are compared name by name.
    QCOMPARE(handed.front().front().value<Files>(), sent);
    QTRY_VERIFY(sender.readAll().startsWith("ok") ||
                sender.state() == QLocalSocket::UnconnectedState);
}

void InstanceChannelTest::brokenOrOversizedMessagesAreDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray name = nameBytes("Runde.sav");
    QByteArray tooMany;
    // The loop includes MaxFiles, so there is one entry more than allowed; each entry by itself is
    // well formed.
    for (int i = 0; i <= InstanceChannel::MaxFiles; ++i)
        tooMany += number(quint32(name.size())) + name;

    QTest::newRow("another program's head") << QByteArray("HTTP/1.1 200 OK\r\n\r\n");
    // Only the head is sent, announcing one byte more than the cap; no body follows.
    QTest::newRow("a body beyond the cap") << QByteArray(
        QByteArrayLiteral("GRVM") + number(quint32(InstanceChannel::MaxMessageBytes + 1)));
    // The entry announces ten bytes more than the body still holds, for example 19 with only 9
    // left.
    QTest::newRow("a name longer than the body")
        << withHead(number(quint32(name.size() + 10)) + name);
    // A whole entry comes first, then two of the four bytes of the next length. The good name must
    // not be handed over either: a message counts as a whole or not at all.
    QTest::newRow("a length cut short")
        << withHead(number(quint32(name.size())) + name + number(7).left(2));
    QTest::newRow("an empty name") << withHead(number(0));
    // The length 7 keeps the characters behind the NUL, where a plain C string would stop after
    // "a".
    QTest::newRow("a NUL inside a name")
        << withHead(number(quint32(nameBytes(std::string("a\0b.sav", 7)).size())) +
                    nameBytes(std::string("a\0b.sav", 7)));
    QTest::newRow("more files than taken") << withHead(tooMany);
}

void InstanceChannelTest::brokenOrOversizedMessagesAreDropped()
{
    QFETCH(QByteArray, bytes);
    InstanceChannel channel;
    QVERIFY(channel.listen(m_name));
    QSignalSpy handed(&channel, &InstanceChannel::filesHandedOver);

    QLocalSocket sender;
    sender.connectToServer(m_name);
    QVERIFY(sender.waitForConnected(5000));
    sender.write(bytes);
    // The channel has to end the connection itself, as the sender stays open. Only after that is
    // it certain that neither an "ok" nor a signal will follow.
    QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QLocalSocket::UnconnectedState, 10000);
    QVERIFY(!sender.readAll().startsWith("ok"));
    QCOMPARE(handed.size(), 0);
}

void InstanceChannelTest::stallingSenderIsDroppedAndOthersServed()
{
    InstanceChannel channel;
    QVERIFY(channel.listen(m_name));
    QSignalSpy handed(&channel, &InstanceChannel::filesHandedOver);

    QLocalSocket stalling;
    stalling.connectToServer(m_name);
    QVERIFY(stalling.waitForConnected(5000));
    // The whole message would have 8 + 100 = 108 bytes. The 20 sent are the head and 12 bytes of
    // the body, so the channel is left waiting for 88 more while the connection stays open.
    stalling.write(withHead(QByteArray(100, 'x')).left(20));
    QLocalSocket next;
    next.connectToServer(m_name);
    QVERIFY(next.waitForConnected(5000));
    next.write(InstanceChannel::message({"Runde.sav"}));

    QTRY_COMPARE(handed.size(), 1);
    QCOMPARE(handed.front().front().value<Files>(), Files{"Runde.sav"});
    // The second sender has been served by now; the stalled one must be dropped without ever
    // closing from its side. The signal count is checked once more, as its partial body must not
    // be handed over.
    QTRY_COMPARE_WITH_TIMEOUT(stalling.state(), QLocalSocket::UnconnectedState, 15000);
    QCOMPARE(handed.size(), 1);
}

void InstanceChannelTest::oneWindowListens()
{
    InstanceChannel first;
    QVERIFY(first.listen(m_name));
    InstanceChannel second;
    QVERIFY(!second.listen(m_name));
    // Once the first is gone, a later window takes the channel, also where the first left its
    // socket behind.
    first.close();
#ifndef _WIN32
    // A plain file at the socket's path plays the leftover. The temporary stream is closed at the
    // end of the statement, before listen() meets the file.
    std::ofstream(m_name.toStdString()) << "left behind";
    QVERIFY(QFileInfo::exists(m_name));
#endif
    QVERIFY(second.listen(m_name));
}

void InstanceChannelTest::withoutWindowTheStartOpensItsOwn()
{
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!InstanceChannel::handOver(m_name, {"Runde.sav"}));
    // An empty name, which means there is no place for a channel, is refused just like a channel
    // nobody listens on.
    QVERIFY(!InstanceChannel::handOver(QString(), {"Runde.sav"}));
    // Not waited for: the start goes on to its own window at once.
    qInfo("refused after %lld ms", clock.elapsed());
}

QTEST_MAIN(InstanceChannelTest)
#include "InstanceChannelTest.moc"
