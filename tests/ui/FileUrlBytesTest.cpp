// On Linux a name is bytes, which need not be UTF-8 (an archive from Windows unpacked as it
// came): its URL carries those bytes, percent-encoded, and leads back to them.

#include "ui/system/FileUrl.h"

#include <QMimeData>
#include <QTest>

using namespace grevmir;

class FileUrlBytesTest : public QObject
{
    Q_OBJECT

private slots:
    void urlCarriesTheNamesBytes();
    void droppedUrlOfBytesNamesThem();
};

void FileUrlBytesTest::urlCarriesTheNamesBytes()
{
    const std::filesystem::path path("/tmp/Spiele \xE4/M\xFCller 1.sav");

    const QUrl url = fileUrl(path);

    QMimeData sent;
    sent.setUrls({url});
    const QByteArray list = sent.data(QStringLiteral("text/uri-list"));
    QCOMPARE(list.trimmed(), QByteArray("file:///tmp/Spiele%20%E4/M%FCller%201.sav"));
    QMimeData received;
    received.setData(QStringLiteral("text/uri-list"), list);
    QCOMPARE(received.urls().size(), 1);
    QCOMPARE(localFileOf(received.urls().first()), path);
}

void FileUrlBytesTest::droppedUrlOfBytesNamesThem()
{
    // As a file manager sends such a name.
    const QUrl url = QUrl::fromEncoded("file:///tmp/M%FCller.sav");
    QCOMPARE(localFileOf(url), std::filesystem::path("/tmp/M\xFCller.sav"));
    QCOMPARE(localFileOf(QUrl::fromEncoded("file://localhost/tmp/M%FCller.sav")),
             std::filesystem::path("/tmp/M\xFCller.sav"));
}

QTEST_MAIN(FileUrlBytesTest)
#include "FileUrlBytesTest.moc"
