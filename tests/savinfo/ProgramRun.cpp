/*
 * Runs a program as a child process with its standard output and error sent to files, and reads
 * those files back afterwards. start, finish and killProcess exist once for Windows and once for
 * POSIX with the same signatures, so the code after them needs no platform checks. The process
 * travels as an integer, a handle or a process id, with 0 for one that did not start. Once finish
 * returns true the process is released and must not be passed on again, which RunningProgram
 * ensures with m_ended.
 */
#include "tests/savinfo/ProgramRun.h"

#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;
#endif

namespace grevmir {

namespace {

// A file that cannot be opened gives an empty string, just as an empty file does. Binary mode
// keeps line ends as the program wrote them.
std::string contentOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

#ifdef _WIN32

// The quoting that the C runtime's command-line parser undoes.
void appendQuoted(std::wstring &line, const std::wstring &argument)
{
    line += L'"';
    // Backslashes are held back until the next character is known, because their meaning depends
    // on whether a quote follows.
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote each backslash is doubled and one more escapes the quote, so one
        // backslash and a quote become three and a quote. Before other characters they stay as
        // they are.
        if (c == L'"')
            line.append(backslashes * 2 + 1, L'\\');
        else
            line.append(backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    // Doubled because the closing quote follows: a folder path ending in one backslash would
    // otherwise escape that quote and run into the next argument.
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

HANDLE inheritableFile(const std::filesystem::path &path)
{
    // TRUE makes the handle inheritable, without which the child could not write to it.
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The started process's handle, or 0.
std::intptr_t start(const std::filesystem::path &program,
                    const std::vector<std::filesystem::path> &arguments,
                    const std::filesystem::path &outFile, const std::filesystem::path &errFile)
{
    std::wstring line;
    appendQuoted(line, program.wstring());
    for (const auto &argument : arguments) {
        line += L' ';
        appendQuoted(line, argument.wstring());
    }
    HANDLE out = inheritableFile(outFile);
    HANDLE err = inheritableFile(errFile);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, so it gets the string's own buffer. The TRUE
    // lets the child inherit the two file handles.
    const BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    // The child has its own copies by now, so these are closed whether or not it started.
    CloseHandle(out);
    CloseHandle(err);
    if (!started)
        return 0;
    // Only the process handle is passed on, and finish closes it.
    CloseHandle(process.hThread);
    return reinterpret_cast<std::intptr_t>(process.hProcess);
}

// The exit code once the process has ended; blocks only when wait is set.
bool finish(std::intptr_t process, bool wait, int &exitCode)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(process);
    if (WaitForSingleObject(handle, wait ? INFINITE : 0) != WAIT_OBJECT_0)
        return false;
    DWORD code = 0;
    // Has to come before CloseHandle, which ends the use of this handle.
    GetExitCodeProcess(handle, &code);
    CloseHandle(handle);
    exitCode = static_cast<int>(code);
    return true;
}

// Only requests the end. The caller still has to call finish, which waits for it and closes the
// handle.
void killProcess(std::intptr_t process)
{
    TerminateProcess(reinterpret_cast<HANDLE>(process), 1);
}

#else

std::intptr_t start(const std::filesystem::path &program,
                    const std::vector<std::filesystem::path> &arguments,
                    const std::filesystem::path &outFile, const std::filesystem::path &errFile)
{
    std::vector<std::string> words{program.string()};
    for (const auto &argument : arguments)
        words.push_back(argument.string());
    // Filled only once words is complete, since growing words could move the strings these
    // pointers refer to.
    std::vector<char *> argv;
    for (auto &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 are opened in the child, so the parent's own output is untouched.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number instead of setting errno, and child is a usable id only
    // when that is 0.
    return spawned == 0 ? child : 0;
}

bool finish(std::intptr_t process, bool wait, int &exitCode)
{
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(static_cast<pid_t>(process), &status, wait ? 0 : WNOHANG)) < 0) {
        // A signal that interrupts the wait leads to another try. Any other error counts as ended
        // with -1, so that callers do not ask forever.
        if (errno != EINTR) {
            exitCode = -1;
            return true;
        }
    }
    // Happens only with WNOHANG, while the child is still running.
    if (ended == 0)
        return false;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

void killProcess(std::intptr_t process)
{
    ::kill(static_cast<pid_t>(process), SIGKILL);
}

#endif

} // namespace

// The members are initialized in their declared order: both paths before start uses them, and
// m_process before m_ended reads it. A program that did not start counts as ended from the
// beginning.
RunningProgram::RunningProgram(const std::filesystem::path &program,
                               const std::vector<std::filesystem::path> &arguments,
                               const std::filesystem::path &scratch)
    : m_outFile(scratch / "stdout.txt"), m_errFile(scratch / "stderr.txt"),
      m_process(start(program, arguments, m_outFile, m_errFile)), m_ended(m_process == 0)
{
}

RunningProgram::~RunningProgram()
{
    kill();
}

bool RunningProgram::ended()
{
    // Asking again after the end would use a closed handle or a process id that may belong to
    // another process by now.
    if (!m_ended)
        m_ended = finish(m_process, false, m_exitCode);
    return m_ended;
}

ProgramOutput RunningProgram::wait()
{
    if (!m_ended)
        m_ended = finish(m_process, true, m_exitCode);
    ProgramOutput output;
    output.exitCode = m_exitCode;
    output.out = contentOf(m_outFile);
    output.err = contentOf(m_errFile);
    return output;
}

void RunningProgram::kill()
{
    // Also covers a program that never started. On POSIX, kill with process id 0 would signal the
    // test's own process group.
    if (ended())
        return;
    killProcess(m_process);
    // Waits for the real end and, on POSIX, collects the child so that no zombie stays behind.
    m_ended = finish(m_process, true, m_exitCode);
}

ProgramOutput runProgram(const std::filesystem::path &program,
                         const std::vector<std::filesystem::path> &arguments,
                         const std::filesystem::path &scratch,
                         const std::filesystem::path &outputTarget)
{
    const auto outFile = outputTarget.empty() ? scratch / "stdout.txt" : outputTarget;
    const auto errFile = scratch / "stderr.txt";
    ProgramOutput output;
    const std::intptr_t process = start(program, arguments, outFile, errFile);
    // The test for 0 comes first because waitpid would take 0 as any child of the process group.
    if (process == 0 || !finish(process, true, output.exitCode))
        output.exitCode = -1;
    if (outputTarget.empty())
        output.out = contentOf(outFile);
    output.err = contentOf(errFile);
    return output;
}

} // namespace grevmir
