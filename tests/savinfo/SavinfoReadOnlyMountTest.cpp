// grevmir-savinfo installed on a read-only file system, which refuses writing to everyone, root
// too: it takes the player's own Maps.txt then, as on a folder the player may not write. It runs
// in a mount namespace of its own, where only its folder is mounted again read-only; a user
// other than root needs a user namespace for that, which not every system allows.

#include "fixtures/SaveBuilder.h"
#include "tests/savinfo/ProgramRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

const fs::path program = GREVMIR_SAVINFO_PATH;

// What the child says with its status when it could not have the read-only folder.
constexpr int NoNamespace = 77;

struct MountedRun
{
    int exitCode = -1;
    std::string out;
};

std::string fileText(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs executable on save, in a mount namespace of its own where readOnly names a folder that is
// mounted read-only there, and with environment added to the test's own.
MountedRun runMounted(const fs::path &executable, const fs::path &save, const fs::path &readOnly,
                      const std::string &environment, const fs::path &outFile)
{
    std::vector<std::string> words = {executable.string(), save.string()};
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::string added = environment;
    std::vector<char *> envp;
    for (char **entry = environ; *entry; ++entry)
        envp.push_back(*entry);
    envp.push_back(added.data());
    envp.push_back(nullptr);
    const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;

    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(flags) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            (!readOnly.empty() &&
             (::mount(readOnly.c_str(), readOnly.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
              ::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                      nullptr) != 0)))
            ::_exit(NoNamespace);
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0 || ::dup2(out, 1) < 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    MountedRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.out = fileText(outFile);
    return run;
}

class SavinfoReadOnlyMountTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device random;
        m_root = fs::temp_directory_path() / ("grevmir-savinfo-mount-" + std::to_string(random()));
        m_program = m_root / "Programm";
        fs::create_directories(m_program);
        fs::create_directories(m_root / "config" / "grevmir-pbm-tool");
        fs::copy_file(program, m_program / program.filename());
        std::ofstream(m_program / "Maps.txt", std::ios::binary)
            << "NORDMK,Nordmark neben dem Programm\r\n";
        std::ofstream(m_root / "config" / "grevmir-pbm-tool" / "Maps.txt", std::ios::binary)
            << "NORDMK,Nordmark des Spielers\r\n";
        SaveBuilder save;
        save.description = "Probespiel";
        save.mapId = "NORDMK";
        m_save = m_root / "gut.sav";
        std::ofstream(m_save, std::ios::binary) << save.bytes();
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    fs::path m_root;
    fs::path m_program;
    fs::path m_save;
};

TEST_F(SavinfoReadOnlyMountTest, TakesThePlayersMapsTxt)
{
    const std::string configHome = "XDG_CONFIG_HOME=" + (m_root / "config").string();
    const fs::path copy = m_program / program.filename();
    const MountedRun writable = runMounted(copy, m_save, {}, configHome, m_root / "out.txt");
    if (writable.exitCode == NoNamespace)
        GTEST_SKIP() << "no mount namespace of its own for the test here (it needs root, or user "
                        "namespaces)";
    EXPECT_EQ(writable.exitCode, 0) << writable.out;
    EXPECT_NE(writable.out.find("\nKarte: Nordmark neben dem Programm\n"), std::string::npos)
        << writable.out;

    const MountedRun readOnly = runMounted(copy, m_save, m_program, configHome, m_root / "out.txt");
    ASSERT_NE(readOnly.exitCode, NoNamespace) << "the folder could not be mounted read-only";
    EXPECT_EQ(readOnly.exitCode, 0) << readOnly.out;
    EXPECT_NE(readOnly.out.find("\nKarte: Nordmark des Spielers\n"), std::string::npos)
        << readOnly.out;
}

} // namespace
