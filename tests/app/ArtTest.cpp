#include "resources/Art.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QTest>

#include <algorithm>

using namespace grevmir;

// The committed pictures are what the program shows: each must load, in the size it is drawn in
// and the colours the look asks for. What they show is left to the eye.
class ArtTest : public QObject
{
    Q_OBJECT

private slots:
    void backgroundHas256Colours_data();
    void backgroundHas256Colours();
    void iconComesInEverySize_data();
    void iconComesInEverySize();
    void windowsIconHoldsEverySize();
    void readAheadGivesTheSamePictures();
};

namespace {

const int IconSides[] = {16, 24, 32, 48, 64, 128, 256};

} // namespace

void ArtTest::backgroundHas256Colours_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x") << Art::backgroundPath() << QSize(640, 480);
    QTest::newRow("2x") << QStringLiteral(":/grevmir/background@2x.png") << QSize(1280, 960);
}

void ArtTest::backgroundHas256Colours()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QVERIFY(picture.colorCount() <= 256);
}

void ArtTest::iconComesInEverySize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("side");
    for (int side : IconSides) {
        const QString path =
            side == 256 ? Art::iconPath() : QStringLiteral(":/grevmir/icon-%1.png").arg(side);
        QTest::newRow(qPrintable(QString::number(side))) << path << side;
    }
}

// Drawn for each size, so that a small icon is not a 256-pixel one scaled down.
void ArtTest::iconComesInEverySize()
{
    QFETCH(QString, path);
    QFETCH(int, side);
    const QImage picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    QCOMPARE(picture.size(), QSize(side, side));
    QVERIFY(picture.hasAlphaChannel());
    QVERIFY(Art::icon().availableSizes().contains(QSize(side, side)));
}

void ArtTest::windowsIconHoldsEverySize()
{
    if (!QImageReader::supportedImageFormats().contains("ico"))
        QSKIP("This Qt reads no .ico files");
    QImageReader reader(QStringLiteral(GREVMIR_WINDOWS_ICON));
    QCOMPARE(reader.format(), QByteArray("ico"));
    QList<QSize> sizes;
    for (int index = 0; index < reader.imageCount(); ++index) {
        QVERIFY(reader.jumpToImage(index));
        const QImage picture = reader.read();
        QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
        QVERIFY(picture.hasAlphaChannel());
        sizes.append(picture.size());
    }
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QList<QSize> expected;
    for (int side : IconSides)
        expected.append(QSize(side, side));
    QCOMPARE(sizes, expected);
}

// What the program decodes on its own thread during start-up is what it would decode on the spot.
void ArtTest::readAheadGivesTheSamePictures()
{
    const QImage background = Art::background().toImage();
    const QIcon icon = Art::icon();
    QPixmapCache::clear();
    Art::startReading();
    QCOMPARE(Art::background().toImage(), background);
    QCOMPARE(Art::background().toImage(),
             QImage(Art::backgroundPath()).convertToFormat(background.format()));
    const QIcon ahead = Art::icon();
    QCOMPARE(ahead.availableSizes(), icon.availableSizes());
    for (const QSize &size : icon.availableSizes())
        QCOMPARE(ahead.pixmap(size).toImage(), icon.pixmap(size).toImage());
}

QTEST_MAIN(ArtTest)
#include "ArtTest.moc"
