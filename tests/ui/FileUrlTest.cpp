// A save's URL as a drag carries it: through the text/uri-list that another program reads, and
// back to the same file.

#include "ui/system/FileUrl.h"
#include "fixtures/TempFolder.h"
#include "tests/support/QtPath.h"

#include <QMimeData>
#include <QTest>

using namespace grevmir;

class FileUrlTest : public QObject
{
    Q_OBJECT

private slots:
    void urlLeadsBackToTheFile_data();
    void urlLeadsBackToTheFile();
    void urlOfNoLocalFileNamesNone();
    void localhostIsThisMachine();
};

void FileUrlTest::urlLeadsBackToTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Runde3.sav");
    QTest::newRow("blanks and umlauts") << QStringLiteral("Müller gegen Öztürk 2.sav");
    // Left as they are in a URL, "#" would begin the fragment and "?" the query, and "%" would
    // begin an escape, so the name would be cut or misread unless fileUrl() encodes all three.
    QTest::newRow("URL characters") << QStringLiteral("100% #1 ?a=b.sav");
}

void FileUrlTest::urlLeadsBackToTheFile()
{
    QFETCH(QString, name);
    TempFolder folder;
    const std::filesystem::path path = folder.filePath(QtPath::toStd(name));

    const QUrl url = fileUrl(path);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.fileName(), name);
    QCOMPARE(url.toLocalFile(), QtPath::fromStd(path));

    // As the receiving program reads it.
    QMimeData sent;
    sent.setUrls({url});
    QMimeData received;
    // Only the bytes of the list pass from one object to the other, so the URLs below are parsed
    // from the text and not taken over from the sender.
    received.setData(QStringLiteral("text/uri-list"), sent.data(QStringLiteral("text/uri-list")));
    QCOMPARE(received.urls().size(), 1);
    QCOMPARE(localFileOf(received.urls().first()), path);
}

void FileUrlTest::urlOfNoLocalFileNamesNone()
{
    QVERIFY(localFileOf(QUrl(QStringLiteral("https://example.org/Runde.sav"))).empty());
    QVERIFY(localFileOf(QUrl()).empty());
    // A host names another machine, on Windows a network share: not this one's file.
    QVERIFY(localFileOf(QUrl(QStringLiteral("file://tmp/x/plain.sav"))).empty());
    QVERIFY(localFileOf(QUrl(QStringLiteral("file://server/share/plain.sav"))).empty());
}

void FileUrlTest::localhostIsThisMachine()
{
    TempFolder folder;
    const std::filesystem::path path = folder.filePath("Runde 3.sav");
    QUrl url = fileUrl(path);
    url.setHost(QStringLiteral("localhost"));
    QCOMPARE(localFileOf(url), path);
}

QTEST_MAIN(FileUrlTest)
#include "FileUrlTest.moc"
