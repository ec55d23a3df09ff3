#include "Art.h"

#include <QFile>
#include <QImage>
#include <QTest>

// The pictures must reach the program through the static library, in the sizes it draws them.
class ArtTest : public QObject
{
    Q_OBJECT

private slots:
    void backgroundHas256Colours_data();
    void backgroundHas256Colours();
    void iconComesInEverySize();
};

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

void ArtTest::iconComesInEverySize()
{
    const QImage big(Art::iconPath());
    QCOMPARE(big.size(), QSize(256, 256));
    QVERIFY(big.hasAlphaChannel());
    const QIcon icon = Art::icon();
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(side, side)),
                 qPrintable(QString::number(side)));
}

QTEST_MAIN(ArtTest)
#include "ArtTest.moc"
