// Linux only, where a name is bytes: a save unpacked from a Windows archive keeps its
// Windows-1252 name, which shows as its UTF-8 twin does. File1 tells the two apart by their
// bytes, which each row carries.
#include "fixtures/TempFolder.h"
#include "tests/support/QtPath.h"
#include "window/FileList.h"
#include "window/FileNameModel.h"
#include "window/FolderScan.h"

#include <QTest>

#include <filesystem>
#include <set>
#include <string>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

const QString Extension = QStringLiteral(".sav");
// "Müller.sav" as Windows-1252 wrote it, and in UTF-8.
const std::string Foreign = "M\xFCller.sav";
const std::string Twin = "M\xC3\xBCller.sav";

} // namespace

class FileListByteNameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twinsShowAlikeAndKeepTheirBytes();
    void selectionStaysOnItsOwnTwin();

private:
    void show()
    {
        m_list->showFolder(FolderScan::read(QtPath::fromStd(m_folder->path()), Extension));
    }

    std::unique_ptr<TempFolder> m_folder;
    std::unique_ptr<FileList> m_list;
};

void FileListByteNameTest::init()
{
    m_folder = std::make_unique<TempFolder>();
    QVERIFY(m_folder->write(Foreign, "a"));
    QVERIFY(m_folder->write(Twin, "b"));
    QVERIFY(m_folder->write("Anna.sav", "c"));
    m_list = std::make_unique<FileList>(Extension);
    m_list->show();
    show();
}

void FileListByteNameTest::cleanup()
{
    m_list.reset();
    m_folder.reset();
}

void FileListByteNameTest::twinsShowAlikeAndKeepTheirBytes()
{
    const QAbstractItemModel *model = m_list->model();
    QCOMPARE(model->rowCount(), 3);
    std::set<std::string> twins;
    for (int row = 1; row < 3; ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data().toString(), QString::fromUtf8("M\u00FCller.sav"));
        twins.insert(index.data(FileNameModel::FileRole).value<fs::path>().native());
    }
    QCOMPARE(twins, (std::set<std::string>{Foreign, Twin}));
    QCOMPARE(model->index(0, 0).data(FileNameModel::FileRole).value<fs::path>().native(),
             std::string("Anna.sav"));
}

void FileListByteNameTest::selectionStaysOnItsOwnTwin()
{
    for (const std::string &selected : {Foreign, Twin}) {
        const std::string &other = selected == Foreign ? Twin : Foreign;
        show();
        QVERIFY(m_list->selectFile(selected));
        QCOMPARE(m_list->selectedFile().native(), selected);
        QCOMPARE(m_list->selectedFileName(), QString::fromUtf8("M\u00FCller.sav"));

        QVERIFY(m_folder->write("Berta.sav", "d"));
        QVERIFY(m_list->refreshKeepingSelection());
        QCOMPARE(m_list->selectedFile().native(), selected);

        // Gone, it is not taken for the twin that shows alike.
        fs::rename(m_folder->filePath(selected), m_folder->filePath("weg"));
        QVERIFY(!m_list->refreshKeepingSelection());
        QVERIFY(m_list->selectedFile().empty());
        QVERIFY(m_list->selectFile(other));
        fs::rename(m_folder->filePath("weg"), m_folder->filePath(selected));
        fs::remove(m_folder->filePath("Berta.sav"));
    }
}

QTEST_MAIN(FileListByteNameTest)
#include "FileListByteNameTest.moc"
