#include "DeleteAction.h"
#include "BoxAnswer.h"
#include "FakeFileList.h"
#include "QtPath.h"
#include "SaveBuilder.h"
#include "SystemText.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

class DeleteActionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutSelectionAsksNothing();
    void asksWithNameAndNeinAsDefault();
    void keyThatKeepsTheFile_data();
    void keyThatKeepsTheFile();
    void confirmedDeleteRefreshesAndClears();
    void deletesInRootLikeFolderWithoutDoubledSeparator();
    void failureKeepsListAndSummary_data();
    void failureKeepsListAndSummary();
    void deletedSaveGoesToTheTrash();
    void sameNameTwiceKeepsBothInTheTrash();
    void withoutTrashTheSaveIsDeleted();

private:
    QString trashed(const QString &entry) const;

    std::unique_ptr<QTemporaryDir> m_data;
    TempFolder *m_folder = nullptr;
    FakeFileList m_files;
    QWidget *m_parent = nullptr;
};

void DeleteActionTest::init()
{
    // The desktop's real trash, in a data folder of the test's own.
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    m_folder = new TempFolder;
    QVERIFY(m_folder->write("Runde 1.sav", SaveBuilder::noise('a')));
    m_files = FakeFileList();
    m_files.folder = QtPath::fromStd(m_folder->path());
    m_files.selected = QStringLiteral("Runde 1.sav");
    m_files.description = QStringLiteral("ABC_Nordland");
    m_parent = new QWidget;
    m_parent->show();
}

void DeleteActionTest::cleanup()
{
    delete m_parent;
    delete m_folder;
}

void DeleteActionTest::withoutSelectionAsksNothing()
{
    m_files.selected.clear();
    BoxAnswer answer({Qt::Key_J});
    DeleteAction::run(m_parent, m_files);
    QVERIFY(!answer.seen());
    QVERIFY(m_folder->exists("Runde 1.sav"));
    QCOMPARE(m_files.refreshes, 0);
    QCOMPARE(m_files.clears, 0);
}

void DeleteActionTest::asksWithNameAndNeinAsDefault()
{
    BoxAnswer answer({Qt::Key_Escape});
    DeleteAction::run(m_parent, m_files);
    QCOMPARE(answer.boxes().size(), 1);
    const SeenBox box = answer.first();
    QCOMPARE(box.objectName, QStringLiteral("questionBox"));
    QCOMPARE(box.title, QStringLiteral("Löschen"));
    QCOMPARE(box.text, QStringLiteral("Datei Runde 1.sav löschen?"));
    QCOMPARE(box.buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    QCOMPARE(box.defaultButton, QStringLiteral("&Nein"));
    QVERIFY(box.hasIcon);
}

void DeleteActionTest::keyThatKeepsTheFile_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("access key of Nein") << int(Qt::Key_N);
}

void DeleteActionTest::keyThatKeepsTheFile()
{
    QFETCH(int, key);
    BoxAnswer answer({key});
    DeleteAction::run(m_parent, m_files);
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(answer.first().closedByKey);
    QVERIFY(m_folder->exists("Runde 1.sav"));
    QCOMPARE(m_files.refreshes, 0);
    QCOMPARE(m_files.clears, 0);
    QCOMPARE(m_files.description, QStringLiteral("ABC_Nordland"));
}

void DeleteActionTest::confirmedDeleteRefreshesAndClears()
{
    QVERIFY(m_folder->write("Runde 2.sav", SaveBuilder::noise('b')));
    BoxAnswer answer({Qt::Key_J});
    DeleteAction::run(m_parent, m_files);
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(answer.first().closedByKey);
    QVERIFY(!m_folder->exists("Runde 1.sav"));
    QCOMPARE(m_folder->read("Runde 2.sav"), SaveBuilder::noise('b'));
    QCOMPARE(m_files.refreshes, 1);
    QCOMPARE(m_files.clears, 1);
}

void DeleteActionTest::deletesInRootLikeFolderWithoutDoubledSeparator()
{
    // A folder given with its closing separator, as a root is.
    m_files.folder = QtPath::fromStd(m_folder->path()) + QLatin1Char('/');
    BoxAnswer answer({Qt::Key_J});
    DeleteAction::run(m_parent, m_files);
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(answer.first().closedByKey);
    QVERIFY(!m_folder->exists("Runde 1.sav"));
}

void DeleteActionTest::failureKeepsListAndSummary_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("write-protected") << QStringLiteral("protected");
    QTest::newRow("already gone") << QStringLiteral("gone");
    QTest::newRow("a folder by that name") << QStringLiteral("folder");
}

void DeleteActionTest::failureKeepsListAndSummary()
{
    QFETCH(QString, failure);
    const QString path = QtPath::fromStd(m_folder->filePath("Runde 1.sav"));
    QString expected;
    if (failure == QLatin1String("protected")) {
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        expected = SystemText::of(std::errc::permission_denied);
    } else if (failure == QLatin1String("gone")) {
        QVERIFY(QFile::remove(path));
        expected = SystemText::of(std::errc::no_such_file_or_directory);
    } else {
        QVERIFY(QFile::remove(path));
        QVERIFY(m_folder->write("Runde 1.sav/inside.txt", "x"));
        expected = SystemText::of(std::errc::is_a_directory);
    }

    BoxAnswer answer({Qt::Key_J, Qt::Key_Return});
    DeleteAction::run(m_parent, m_files);
    QCOMPARE(answer.boxes().size(), 2);
    const SeenBox failureBox = answer.boxes().at(1);
    QCOMPARE(failureBox.objectName, QStringLiteral("failureBox"));
    QCOMPARE(failureBox.title, QStringLiteral("Grevmir PBM Tool"));
    QCOMPARE(failureBox.text, expected);
    QCOMPARE(failureBox.buttons, QStringList(QStringLiteral("OK")));
    QVERIFY(!failureBox.hasIcon);
    QVERIFY(failureBox.closedByKey);
    if (failure == QLatin1String("protected")) {
        QCOMPARE(m_folder->read("Runde 1.sav"), SaveBuilder::noise('a'));
    }
    QCOMPARE(m_files.refreshes, 0);
    QCOMPARE(m_files.clears, 0);
    QCOMPARE(m_files.description, QStringLiteral("ABC_Nordland"));
}

QString DeleteActionTest::trashed(const QString &entry) const
{
    return QDir(m_data->path()).filePath(QStringLiteral("Trash/") + entry);
}

void DeleteActionTest::deletedSaveGoesToTheTrash()
{
    m_files.folder = QtPath::fromStd(m_folder->filePath("Alte Runden, 100%"));
    QVERIFY(m_folder->write("Alte Runden, 100%/Runde 1.sav", SaveBuilder::noise('t')));
    BoxAnswer answer({Qt::Key_J});
    DeleteAction::run(m_parent, m_files);
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(!QFile::exists(m_files.folder + QStringLiteral("/Runde 1.sav")));

    QFile file(trashed(QStringLiteral("files/Runde 1.sav")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), SaveBuilder::noise('t'));
    // What a desktop's trash reads to put the save back where it was.
    QFile info(trashed(QStringLiteral("info/Runde 1.sav.trashinfo")));
    QVERIFY(info.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = info.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("[Trash Info]"));
    QCOMPARE(lines.value(1),
             "Path=" + QFile::encodeName(m_files.folder).toPercentEncoding("/") + "/Runde%201.sav");
    QVERIFY(lines.value(2).startsWith("DeletionDate=" +
                                      QDate::currentDate().toString(Qt::ISODate).toLatin1()));
    QCOMPARE(m_files.refreshes, 1);
    QCOMPARE(m_files.clears, 1);
}

void DeleteActionTest::sameNameTwiceKeepsBothInTheTrash()
{
    for (const char seed : {'x', 'y'}) {
        QVERIFY(m_folder->write("Runde 1.sav", SaveBuilder::noise(seed)));
        m_files.selected = QStringLiteral("Runde 1.sav");
        BoxAnswer answer({Qt::Key_J});
        DeleteAction::run(m_parent, m_files);
        QVERIFY(!m_folder->exists("Runde 1.sav"));
    }
    QFile first(trashed(QStringLiteral("files/Runde 1.sav")));
    QFile second(trashed(QStringLiteral("files/Runde 1.sav.2")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll().toStdString(), SaveBuilder::noise('x'));
    QCOMPARE(second.readAll().toStdString(), SaveBuilder::noise('y'));
    QVERIFY(QFile::exists(trashed(QStringLiteral("info/Runde 1.sav.2.trashinfo"))));
}

void DeleteActionTest::withoutTrashTheSaveIsDeleted()
{
    // A data folder that cannot hold a trash: a file stands where a folder should be.
    QFile stand(m_data->filePath(QStringLiteral("kein Ordner")));
    QVERIFY(stand.open(QIODevice::WriteOnly));
    stand.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->filePath(QStringLiteral("kein Ordner"))));
    BoxAnswer answer({Qt::Key_J});
    DeleteAction::run(m_parent, m_files);
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(!m_folder->exists("Runde 1.sav"));
    QCOMPARE(m_files.refreshes, 1);
}

QTEST_MAIN(DeleteActionTest)
#include "DeleteActionTest.moc"
