// On a German desktop the system's own texts in the window's boxes are German too: the C
// library's messages follow the locale that QApplication takes from the environment, as in the
// program, and so do the archiver's, which it passes on. Linux's own: the locale is made for the
// test where the system has none (localedef into a folder of the test's, found through LOCPATH).

#include "fixtures/SaveBuilder.h"
#include "tests/actions/TestArchiver.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/WindowHarness.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <clocale>
#include <locale.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char **environ;

using namespace grevmir;

namespace {

const char German[] = "de_DE.UTF-8";

// Why the German locale could not be had; empty when it is set up.
std::string unavailable;

// Runs localedef for de_DE in UTF-8 into folder; empty when done, else why not.
std::string makeGermanLocale(const std::string &folder)
{
    const std::string target = folder + "/" + German;
    std::string program = "localedef";
    std::string input = "-i";
    std::string source = "de_DE";
    std::string charset = "-f";
    std::string utf8 = "UTF-8";
    std::string output = target;
    char *argv[] = {program.data(), input.data(),  source.data(), charset.data(),
                    utf8.data(),    output.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "localedef", nullptr, nullptr, argv, environ) != 0)
        return "localedef could not be started (package libc-bin)";
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return "localedef did not end normally";
    // It ends with 1 for mere warnings and still writes the locale.
    if (WEXITSTATUS(status) > 1)
        return "localedef failed (are the locale sources of the package locales installed?)";
    return {};
}

// The C library's message for error in the named locale; empty where it has no such locale.
std::string messageIn(const char *name, int error)
{
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return {};
    std::string text = strerror_l(error, locale);
    freelocale(locale);
    return text;
}

// Before QApplication takes the locale from the environment: the German one, made into folder
// where the system has none.
void useGermanLocale(const QTemporaryDir &folder)
{
    if (messageIn(German, EEXIST).empty()) {
        if (!folder.isValid()) {
            unavailable = "no temporary folder for the locale";
            return;
        }
        unavailable = makeGermanLocale(folder.path().toStdString());
        if (!unavailable.empty())
            return;
        setenv("LOCPATH", folder.path().toLocal8Bit().constData(), 1);
        if (messageIn(German, EEXIST).empty()) {
            unavailable = "the locale de_DE.UTF-8 could not be made";
            return;
        }
    }
    if (messageIn(German, EEXIST) == messageIn("C", EEXIST)) {
        unavailable = "the C library's German messages are not installed (package libc-l10n)";
        return;
    }
    // LANGUAGE would take the messages' language past the locale.
    unsetenv("LANGUAGE");
    setenv("LC_ALL", German, 1);
    setenv("LANG", German, 1);
}

QString germanMessage(int error)
{
    return QString::fromStdString(messageIn(German, error));
}

QString plainMessage(int error)
{
    return QString::fromStdString(messageIn("C", error));
}

SaveBuilder someSave()
{
    SaveBuilder save;
    save.description = "Fehde";
    save.mapId = "NORDMK";
    save.round = 3;
    save.players = {"Anna", "Bert", "", ""};
    return save;
}

} // namespace

class GermanSystemTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void renameOntoATakenNameSaysSoInGerman();
    void archiversFailureSaysWhyInGerman();

private:
    QLineEdit *openDialogField(const char *button, const char *field);

    std::unique_ptr<WindowHarness> m_harness;
};

void GermanSystemTextTest::initTestCase()
{
    if (!unavailable.empty())
        QSKIP(unavailable.c_str());
    // The program's own start-up took it from the environment, as this test's did.
    QCOMPARE(QByteArray(std::setlocale(LC_MESSAGES, nullptr)), QByteArray(German));
}

void GermanSystemTextTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 1.sav"), someSave()));
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 2.sav"), someSave()));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    QVERIFY(m_harness->clickFile(QStringLiteral("Runde 1.sav")));
}

void GermanSystemTextTest::cleanup()
{
    m_harness.reset();
}

QLineEdit *GermanSystemTextTest::openDialogField(const char *button, const char *field)
{
    if (!m_harness->clickButton(button))
        return nullptr;
    for (QWidget *dialog : QApplication::topLevelWidgets()) {
        if (auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(field)))
            return edit;
    }
    return nullptr;
}

void GermanSystemTextTest::renameOntoATakenNameSaysSoInGerman()
{
    QLineEdit *edit = openDialogField("cmdRename", "txtNewFile");
    QVERIFY(edit);
    edit->setText(QStringLiteral("Runde 2.sav"));

    BoxAnswer answer;
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(answer.texts(), QStringList{germanMessage(EEXIST)});
    QVERIFY(answer.first().text != plainMessage(EEXIST));
}

void GermanSystemTextTest::archiversFailureSaysWhyInGerman()
{
    const QString why = TestArchiver::realArchiverUnavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(TestArchiver::placeRealArchiver(m_harness->programFolder()));
    QLineEdit *edit = openDialogField("cmdZip", "txtZip");
    QVERIFY(edit);
    // Into a folder that is not there.
    edit->setText(QStringLiteral("fehlt/Runde 1.zip"));

    BoxAnswer answer;
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), TestArchiver::Timeout);
    const QString text = answer.first().text;
    QVERIFY2(text.endsWith(QStringLiteral(": ") + germanMessage(ENOENT)), qPrintable(text));
    QVERIFY2(!text.contains(plainMessage(ENOENT)), qPrintable(text));
}

int main(int argc, char *argv[])
{
    const QTemporaryDir locales;
    useGermanLocale(locales);
    QApplication app(argc, argv);
    GermanSystemTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GermanSystemTextTest.moc"
