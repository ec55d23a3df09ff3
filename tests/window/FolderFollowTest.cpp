// The file list follows the disk: what another program (a game, a mail program) does in the
// open folder shows without a click, and the selection and summary stay where they belong.
#include "QtPath.h"
#include "SaveBuilder.h"
#include "WindowHarness.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <filesystem>
#include <system_error>

namespace {

SaveBuilder saveOf(const char *description)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = "NORD01";
    save.players = {"Anna", "Bernd", "", ""};
    return save;
}

// Time enough for any machine to deliver a change; the lists show it well within a second.
constexpr int Timeout = 5000;

} // namespace

class FolderFollowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changesByAnotherProgramShowAndSelectionStays();
    void selectedSaveGoneLeavesSummary();
    void rewrittenShownSaveIsReadAgain_data();
    void rewrittenShownSaveIsReadAgain();
    void burstOfNewSavesCostsOneReading();
    void longNameIsCutInItsMiddleAndShownWholeInItsTooltip();

private:
    std::unique_ptr<WindowHarness> m_harness;
};

void FolderFollowTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 1.sav"), saveOf("Erste")));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 2.sav"), saveOf("Zweite")));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    QVERIFY(m_harness->clickFile(QStringLiteral("Runde 2.sav")));
    QCOMPARE(m_harness->fieldText("txtSpiel"), QStringLiteral("Zweite"));
}

void FolderFollowTest::cleanup()
{
    m_harness.reset();
}

void FolderFollowTest::changesByAnotherProgramShowAndSelectionStays()
{
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 0.sav"), saveOf("Neu")));
    QVERIFY(QFile::rename(m_harness->savePath(QStringLiteral("Runde 1.sav")),
                          m_harness->savePath(QStringLiteral("Runde 3.sav"))));
    QVERIFY(m_harness->saves().write("notiz.txt", "x"));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(),
                              (QStringList{"Runde 0.sav", "Runde 2.sav", "Runde 3.sav"}), Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));
    QCOMPARE(m_harness->fieldText("txtSpiel"), QStringLiteral("Zweite"));

    QVERIFY(QFile::remove(m_harness->savePath(QStringLiteral("Runde 0.sav"))));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(), (QStringList{"Runde 2.sav", "Runde 3.sav"}),
                              Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));
}

void FolderFollowTest::selectedSaveGoneLeavesSummary()
{
    QVERIFY(QFile::remove(m_harness->savePath(QStringLiteral("Runde 2.sav"))));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles(), QStringList{"Runde 1.sav"}, Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QString());
    QCOMPARE(m_harness->fieldText("txtSpiel"), QStringLiteral("Zweite"));
}

void FolderFollowTest::rewrittenShownSaveIsReadAgain_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("written in place") << false;
    // As a game that writes a new file and puts it in the old one's place.
    QTest::newRow("replaced by a new file") << true;
}

void FolderFollowTest::rewrittenShownSaveIsReadAgain()
{
    QFETCH(bool, replaced);
    const QString name = replaced ? QStringLiteral("neu.tmp") : QStringLiteral("Runde 2.sav");
    QVERIFY(m_harness->writeSave(name, saveOf("Nach dem Zug")));
    if (replaced) {
        // Replacing the file that is there, as std::filesystem renames on every system.
        std::error_code error;
        std::filesystem::rename(QtPath::toStd(m_harness->savePath(name)),
                                QtPath::toStd(m_harness->savePath("Runde 2.sav")), error);
        QVERIFY2(!error, error.message().c_str());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->fieldText("txtSpiel"), QStringLiteral("Nach dem Zug"),
                              Timeout);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));

    // Another save of the folder changing leaves the summary as it is.
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 1.sav"), saveOf("Anders")));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 9.sav"), saveOf("Neun")));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles().size(), 3, Timeout);
    QCOMPARE(m_harness->fieldText("txtSpiel"), QStringLiteral("Nach dem Zug"));
}

void FolderFollowTest::burstOfNewSavesCostsOneReading()
{
    QSignalSpy readings(m_harness->file1()->model(), &QAbstractItemModel::modelReset);
    // Written without the event loop running between them, as a game writes at once.
    for (int i = 0; i < 100; ++i)
        QVERIFY(m_harness->writeSave(QStringLiteral("Zug %1.sav").arg(i, 3, 10, QLatin1Char('0')),
                                     saveOf("Zug")));
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->listedFiles().size(), 102, Timeout);
    // Nothing is left to come: a second reading would follow within the gathering time.
    QTest::qWait(300);
    QCOMPARE(readings.size(), 1);
    QCOMPARE(m_harness->window().selectedFileName(), QStringLiteral("Runde 2.sav"));
}

void FolderFollowTest::longNameIsCutInItsMiddleAndShownWholeInItsTooltip()
{
    const QString name = QStringLiteral("Frostgrat_gegen_die_Nordmark_und_Haidemoor_Runde217.sav");
    QVERIFY(m_harness->writeSave(name, saveOf("Lang")));
    QTRY_VERIFY_WITH_TIMEOUT(m_harness->listedFiles().contains(name), Timeout);
    QListView *list = m_harness->file1();
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QModelIndex row = list->model()->index(m_harness->listedFiles().indexOf(name), 0);
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), name);
    // The name is wider than the list, so it cannot show whole there.
    QVERIFY(list->fontMetrics().horizontalAdvance(name) > list->viewport()->width());
}

QTEST_MAIN(FolderFollowTest)
#include "FolderFollowTest.moc"
