// File1 on its own: each row shows a save's name and carries the file's name as the file system
// holds it (FileNameModel::FileRole); selecting, and keeping the selection across a new reading,
// go by that name.
#include "window/FileList.h"
#include "fixtures/TempFolder.h"
#include "tests/support/QtPath.h"
#include "window/FileNameModel.h"
#include "window/FolderScan.h"

#include <QSignalSpy>
#include <QTest>

#include <filesystem>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

const QString Extension = QStringLiteral(".sav");

fs::path fileRole(const QAbstractItemModel *model, int row)
{
    return model->index(row, 0).data(FileNameModel::FileRole).value<fs::path>();
}

} // namespace

// Every test gets its own empty folder and its own list, made by init() and taken down by
// cleanup(), so no file or selection carries over into the next.
class FileListTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsCarryTheirFilesNames();
    void selectsAndKeepsAFileByItsName();
    void anUnlistedNameSelectsNothing();

private:
    QString folder() const { return QtPath::fromStd(m_folder->path()); }
    // The folder is read at the moment of this call. The tests therefore write their files first,
    // and go through refreshKeepingSelection() for changes made afterwards.
    void show() { m_list->showFolder(FolderScan::read(folder(), Extension)); }

    std::unique_ptr<TempFolder> m_folder;
    std::unique_ptr<FileList> m_list;
};

void FileListTest::init()
{
    m_folder = std::make_unique<TempFolder>();
    m_list = std::make_unique<FileList>(Extension);
    m_list->resize(200, 300);
    m_list->show();
}

void FileListTest::cleanup()
{
    // The list goes before the folder it shows.
    m_list.reset();
    m_folder.reset();
}

void FileListTest::rowsCarryTheirFilesNames()
{
    const fs::path umlauts = u8"M\u00FCller \u20AC \U0001F3B2.sav";
    QVERIFY(m_folder->write("Runde 10.sav", ""));
    QVERIFY(m_folder->write("Runde 2.SAV", ""));
    QVERIFY(m_folder->write(umlauts, ""));
    QVERIFY(m_folder->write("notiz.txt", ""));
    // A long s, which Qt's case folding takes for "s", makes no save, as renaming to it does not.
    QVERIFY(m_folder->write(fs::path(u8"Runde 3.\u017Fav"), ""));
    QVERIFY(m_folder->write("ordner.sav/drin.sav", ""));
    show();

    const QAbstractItemModel *model = m_list->model();
    const QStringList shown = {QString::fromUtf8("M\u00FCller \u20AC \U0001F3B2.sav"),
                               QStringLiteral("Runde 2.SAV"), QStringLiteral("Runde 10.sav")};
    const fs::path names[] = {umlauts, "Runde 2.SAV", "Runde 10.sav"};
    QCOMPARE(model->rowCount(), static_cast<int>(shown.size()));
    for (int row = 0; row < model->rowCount(); ++row) {
        QCOMPARE(model->index(row, 0).data().toString(), shown.at(row));
        QCOMPARE(model->index(row, 0).data(Qt::ToolTipRole).toString(), shown.at(row));
        QCOMPARE(fileRole(model, row).native(), names[row].native());
        QCOMPARE(m_list->fileOfRow(row).native(), names[row].native());
    }
}

void FileListTest::selectsAndKeepsAFileByItsName()
{
    QVERIFY(m_folder->write("Runde 2.sav", ""));
    QVERIFY(m_folder->write("Runde 3.sav", ""));
    show();
    QSignalSpy clicked(m_list.get(), &FileList::fileClicked);
    QSignalSpy selectedOrNot(m_list.get(), &FileList::hasSelectionChanged);

    QVERIFY(m_list->selectFile("Runde 3.sav"));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(selectedOrNot, QList<QVariantList>{{true}});
    QCOMPARE(m_list->selectedFileName(), QStringLiteral("Runde 3.sav"));
    QCOMPARE(m_list->selectedFile().native(), fs::path("Runde 3.sav").native());

    // A new save before it moves it down a row; the selection moves with it, unannounced.
    QVERIFY(m_folder->write("Runde 1.sav", ""));
    QVERIFY(m_list->refreshKeepingSelection());
    QCOMPARE(m_list->model()->rowCount(), 3);
    QCOMPARE(m_list->currentIndex().row(), 2);
    QCOMPARE(m_list->selectedFile().native(), fs::path("Runde 3.sav").native());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(selectedOrNot.count(), 1);

    fs::remove(m_folder->filePath("Runde 3.sav"));
    QVERIFY(!m_list->refreshKeepingSelection());
    QVERIFY(m_list->selectedFile().empty());
    QCOMPARE(m_list->selectedFileName(), QString());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(selectedOrNot, (QList<QVariantList>{{true}, {false}}));
}

void FileListTest::anUnlistedNameSelectsNothing()
{
    QVERIFY(m_folder->write("Runde 2.sav", ""));
    QVERIFY(m_folder->write("notiz.txt", ""));
    show();
    QSignalSpy clicked(m_list.get(), &FileList::fileClicked);
    // Another case of a listed name is another name, whatever the file system makes of it.
    for (const char *name : {"notiz.txt", "runde 2.sav", "weg.sav", ""})
        QVERIFY2(!m_list->selectFile(name), name);
    // No row was selected before the loop, so an empty path here shows that none of the refused
    // names left a selection behind.
    QVERIFY(m_list->selectedFile().empty());
    QCOMPARE(clicked.count(), 0);
}

QTEST_MAIN(FileListTest)
#include "FileListTest.moc"
