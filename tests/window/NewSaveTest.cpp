// New turns at a glance: a save changed after the player last left shows in bold in File1, and
// its tooltip says so, until it is selected once; at the first start none does.
#include "fixtures/SaveBuilder.h"
#include "tests/support/ToolTipProbe.h"
#include "tests/support/WindowHarness.h"

#include <QListView>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <memory>

using namespace grevmir;
using namespace std::chrono_literals;

namespace {

using FileTime = std::filesystem::file_time_type;

// Both saves get these same contents, so only their names and file times tell them apart and a
// bold row can come from nothing else.
SaveBuilder turn()
{
    SaveBuilder save;
    save.description = "Fehde";
    save.mapId = "NORD01";
    save.round = 3;
    save.players = {"Anna", "Bernd", "", ""};
    return save;
}

const QString Old = QStringLiteral("Alt.sav");
const QString Fresh = QStringLiteral("Neu.sav");
const QString NewLine = QStringLiteral("neu seit dem letzten Beenden");

} // namespace

class NewSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savesChangedSinceLeavingShowBold();
    void selectingASaveMakesItPlainForTheRun();
    void aSaveRewrittenWhileShownBecomesBold();
    void nothingIsBoldAtTheFirstStart();

private:
    bool isBold(const QString &name) const;
    QString toolTip(const QString &name) const;
    // Gives false when the time can't be set: the overload with an error code doesn't throw, so
    // the QVERIFY of the caller reports it.
    bool setTime(const QString &name, FileTime time) const
    {
        std::error_code error;
        std::filesystem::last_write_time(m_harness->saves().filePath(name.toStdU16String()), time,
                                         error);
        return !error;
    }

    std::unique_ptr<WindowHarness> m_harness;
    FileTime m_leftAt;
};

// Lays one save on each side of the leaving time. With the test starting at 12:00, the player left
// at 11:00, Alt.sav dates from 10:00 and Neu.sav from 11:30.
void NewSaveTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    m_leftAt = FileTime::clock::now() - 1h;
    QVERIFY(m_harness->writeSave(Old, turn()));
    QVERIFY(m_harness->writeSave(Fresh, turn()));
    // Times are set only after the writing, since a write stamps the file with the current time
    // and would make both saves newer than m_leftAt.
    QVERIFY(setTime(Old, m_leftAt - 1h));
    QVERIFY(setTime(Fresh, m_leftAt + 30min));
}

void NewSaveTest::cleanup()
{
    ToolTipProbe::hide();
    m_harness.reset();
}

// Asks the model, not the painted list. A row without a font of its own gives a default QFont, and
// a name that isn't listed counts as plain.
bool NewSaveTest::isBold(const QString &name) const
{
    const int row = static_cast<int>(m_harness->listedFiles().indexOf(name));
    if (row < 0)
        return false;
    const QModelIndex index = m_harness->file1()->model()->index(row, 0);
    return index.data(Qt::FontRole).value<QFont>().bold();
}

QString NewSaveTest::toolTip(const QString &name) const
{
    QListView *list = m_harness->file1();
    const int row = static_cast<int>(m_harness->listedFiles().indexOf(name));
    if (row < 0)
        return {};
    const QModelIndex index = list->model()->index(row, 0);
    // The rectangle of a row scrolled out of view lies outside the viewport, where no tooltip
    // could be asked for.
    list->scrollTo(index);
    return ToolTipProbe::at(list->viewport(), list->visualRect(index).center());
}

void NewSaveTest::savesChangedSinceLeavingShowBold()
{
    m_harness->window().setLastLeaving(m_leftAt);
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));

    QVERIFY(isBold(Fresh));
    QVERIFY(!isBold(Old));
    QVERIFY(toolTip(Fresh).endsWith(QLatin1Char('\n') + NewLine));
    QVERIFY(!toolTip(Old).contains(NewLine));
    // Only the weight is the model's: size and family stay the list's own.
    const QFont font = m_harness->file1()->model()->index(1, 0).data(Qt::FontRole).value<QFont>();
    // Row 1 is Neu.sav, as Alt.sav sorts before it. A QFont's resolve mask records what was set
    // explicitly; a further bit here would override the list's font.
    QCOMPARE(font.resolveMask(), static_cast<uint>(QFont::WeightResolved));
}

void NewSaveTest::selectingASaveMakesItPlainForTheRun()
{
    m_harness->window().setLastLeaving(m_leftAt);
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    QVERIFY(m_harness->clickFile(Fresh));
    QVERIFY(!isBold(Fresh));
    QVERIFY(!toolTip(Fresh).contains(NewLine));

    // Looked at once, it stays plain: when another folder was open, and when the game rewrote
    // it with the player's own move.
    QVERIFY(m_harness->clickFile(Old));
    // Opening another folder takes the saves off the list, so coming back has to judge them anew.
    // By then the file time is an hour past m_leftAt, and only the remembered selection keeps the
    // row plain.
    QVERIFY(m_harness->window().openFolder(m_harness->programFolder()));
    QVERIFY(setTime(Fresh, FileTime::clock::now()));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    QVERIFY(!isBold(Fresh));
}

void NewSaveTest::aSaveRewrittenWhileShownBecomesBold()
{
    m_harness->window().setLastLeaving(m_leftAt);
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    QVERIFY(!isBold(Old));
    QVERIFY(m_harness->writeSave(Old, turn()));
    // Nothing refreshes the list here: the window has to notice the write by itself, so the check
    // is repeated while events run.
    QTRY_VERIFY(isBold(Old));
    QVERIFY(toolTip(Old).contains(NewLine));
}

void NewSaveTest::nothingIsBoldAtTheFirstStart()
{
    // Without a leaving time there is nothing to compare with, so even Neu.sav, bold in the first
    // test at the same file time, stays plain.
    m_harness->window().setLastLeaving(std::nullopt);
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    QVERIFY(!isBold(Fresh));
    QVERIFY(!isBold(Old));
    QVERIFY(!toolTip(Fresh).contains(NewLine));

    // A leaving time given later marks the saves at once.
    m_harness->window().setLastLeaving(m_leftAt);
    // No folder is opened in between; the rows already listed have to change.
    QVERIFY(isBold(Fresh));
}

QTEST_MAIN(NewSaveTest)
#include "NewSaveTest.moc"
