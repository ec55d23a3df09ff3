#include "ui/system/ArchiverStart.h"

#include <csignal>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace grevmir {

namespace {

// The words of the archiver's command line, kept alive until the process has been started.
struct ArgumentBytes
{
    std::vector<std::string> words;
    std::vector<char *> argv;
};

} // namespace

namespace ArchiverStart {

std::string programName()
{
    return "zip";
}

std::string unpackerName()
{
    return "grevmir-unpack";
}

void prepare(QProcess &process, const std::filesystem::path &program,
             const std::filesystem::path &archive, const std::filesystem::path &save,
             const QStringList &options)
{
    // QProcess hands its arguments over as UTF-8, which would change a save name that is not
    // valid UTF-8; so the child runs the archiver itself, with the file system's bytes.
    auto line = std::make_shared<ArgumentBytes>();
    line->words = {program.native()};
    for (const QString &option : options)
        line->words.push_back(option.toStdString());
    line->words.push_back(archive.native());
    line->words.push_back(save.native());
    for (std::string &word : line->words)
        line->argv.push_back(word.data());
    line->argv.push_back(nullptr);

    process.setProgram(QString::fromStdString(program.native()));
    process.setArguments(options + QStringList{QString::fromStdString(archive.native()),
                                               QString::fromStdString(save.native())});
    // Only async-signal-safe calls here: QProcess runs this in the child just before its own
    // exec, which follows only if this one fails, and then fails the same way and says so.
    process.setChildProcessModifier([line] {
        // Its error output may outlive the program's reading of it.
        ::signal(SIGPIPE, SIG_IGN);
        ::execv(line->argv[0], line->argv.data());
        ::signal(SIGPIPE, SIG_DFL);
    });
}

std::error_code missingProgram()
{
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

} // namespace ArchiverStart

} // namespace grevmir
