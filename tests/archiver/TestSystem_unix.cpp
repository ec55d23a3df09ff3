/*
 * Sets up on Linux what the archiver's tests need from the system: a socket, changed environment
 * variables, a pipe without a reader, file times, and programs that permission bits can stop.
 * Steps that may be impossible report their reason as text instead of throwing. Ask
 * readOnlyFolderUnavailable before runUnprivileged: both try the same switch of the calling
 * thread, and when it fails the latter returns a default ProgramOutput without starting the
 * program.
 */
#include "tests/archiver/TestSystem.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <linux/securebits.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace grevmir {

namespace {

bool runningAsRoot()
{
    return geteuid() == 0;
}

// Root gets its capabilities anew with every program it starts; with this bit set, the programs
// this thread starts get none and so meet the permission bits like any other user.
class WithoutRootCapabilities
{
public:
    // Setting the bits needs the CAP_SETPCAP capability, which root in a container may lack, so
    // ask active() before relying on the switch. The old bits are or-ed in because the call
    // replaces the whole set.
    WithoutRootCapabilities() : m_before(prctl(PR_GET_SECUREBITS))
    {
        m_active = m_before >= 0 && prctl(PR_SET_SECUREBITS, static_cast<unsigned long>(m_before) |
                                                                 SECBIT_NOROOT) == 0;
    }
    ~WithoutRootCapabilities()
    {
        if (m_active)
            prctl(PR_SET_SECUREBITS, static_cast<unsigned long>(m_before));
    }
    // A copy would put the old bits back a second time, perhaps while another guard still counts
    // on the new ones.
    WithoutRootCapabilities(const WithoutRootCapabilities &) = delete;
    WithoutRootCapabilities &operator=(const WithoutRootCapabilities &) = delete;

    bool active() const { return m_active; }

private:
    int m_before;
    bool m_active = false;
};

} // namespace

std::string TestSystem::makeSocket(const std::filesystem::path &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating null must fit too: with Linux's 108-byte sun_path the longest path taken is
    // 107 bytes. This check is what keeps the strcpy below within the array.
    if (path.native().size() >= sizeof address.sun_path)
        return "the socket's path is too long for a socket address";
    std::strcpy(address.sun_path, path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return std::string("socket failed: ") + std::strerror(errno);
    const bool bound = bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    // Saved at once, since close may overwrite errno before the message is built.
    const int error = errno;
    // Closing the descriptor does not unlink a bound socket, so its name stays in the folder.
    close(fd);
    return bound ? std::string() : std::string("bind failed: ") + std::strerror(error);
}

void TestSystem::setEnvironment(const char *name, const char *value)
{
    if (*value == '\0')
        unsetenv(name);
    else
        setenv(name, value, 1);
}

std::optional<ProgramOutput>
TestSystem::runWithOutputUnread(const std::filesystem::path &program,
                                const std::vector<std::filesystem::path> &arguments,
                                const std::filesystem::path &scratch, std::string &unavailable)
{
    // O_CLOEXEC keeps both ends from leaking into the child; the copy that dup2 makes as
    // descriptor 1 does not carry the flag and survives the exec.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        unavailable = std::string("pipe2 failed: ") + std::strerror(errno);
        return std::nullopt;
    }
    // Closed before the child starts, so that already its first write meets a pipe without a
    // reader: SIGPIPE, or EPIPE if it ignores that signal.
    close(ends[0]);
    std::vector<std::string> words{program.string()};
    for (const auto &argument : arguments)
        words.push_back(argument.string());
    // Pointers are taken only once words is complete, because a growing vector moves its strings
    // and would leave them dangling.
    std::vector<char *> argv;
    for (auto &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::filesystem::path errFile = scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    // posix_spawn returns its error number, so errno is not consulted here.
    if (spawned != 0) {
        unavailable = std::string("posix_spawn failed: ") + std::strerror(spawned);
        return std::nullopt;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ProgramOutput output;
    // A child ended by a signal, such as SIGPIPE, has no exit status and counts as -1.
    output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile, std::ios::binary);
    output.err.assign(std::istreambuf_iterator<char>(err), {});
    return output;
}

bool TestSystem::namesAreBytes()
{
    return true;
}

std::string TestSystem::fullLengthNamesUnavailable()
{
    return {};
}

std::error_code TestSystem::writeProtectedError()
{
    // The code is of the generic category; two error_code values are equal only if category and
    // number both match.
    return std::make_error_code(std::errc::permission_denied);
}

std::error_code TestSystem::missingFileError()
{
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

void TestSystem::setModified(const std::filesystem::path &path, std::time_t time)
{
    using namespace std::chrono;
    // file_clock may count from another epoch than system_clock, so the time is converted rather
    // than its count reused.
    std::filesystem::last_write_time(path, file_clock::from_sys(system_clock::from_time_t(time)));
}

std::string TestSystem::readOnlyFolderUnavailable()
{
    if (!runningAsRoot())
        return {};
    // Only a trial: the destructor puts the bits back on return, and runUnprivileged switches them
    // anew.
    WithoutRootCapabilities lowered;
    if (!lowered.active())
        return "running as root without the right to start programs without root's privileges";
    return {};
}

ProgramOutput TestSystem::runUnprivileged(const std::filesystem::path &program,
                                          const std::vector<std::filesystem::path> &arguments,
                                          const std::filesystem::path &scratch)
{
    if (!runningAsRoot())
        return runProgram(program, arguments, scratch);
    WithoutRootCapabilities lowered;
    if (!lowered.active())
        return {};
    // The guard must outlive this call, as the child takes over the thread's bits when it is
    // started.
    return runProgram(program, arguments, scratch);
}

ProgramOutput TestSystem::runReader(const std::filesystem::path &reader,
                                    const std::vector<std::filesystem::path> &arguments,
                                    const std::filesystem::path &scratch)
{
    return runProgram(reader, arguments, scratch);
}

} // namespace grevmir
