#include "ProgramRun.h"

#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;
#endif

namespace {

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
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            line.append(backslashes * 2 + 1, L'\\');
        else
            line.append(backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

HANDLE inheritableFile(const std::filesystem::path &path)
{
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

int run(const std::filesystem::path &program, const std::vector<std::filesystem::path> &arguments,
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
    const BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(out);
    CloseHandle(err);
    if (!started)
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

#else

int run(const std::filesystem::path &program, const std::vector<std::filesystem::path> &arguments,
        const std::filesystem::path &outFile, const std::filesystem::path &errFile)
{
    std::vector<std::string> words{program.string()};
    for (const auto &argument : arguments)
        words.push_back(argument.string());
    std::vector<char *> argv;
    for (auto &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif

} // namespace

ProgramOutput runProgram(const std::filesystem::path &program,
                         const std::vector<std::filesystem::path> &arguments,
                         const std::filesystem::path &scratch,
                         const std::filesystem::path &outputTarget)
{
    const auto outFile = outputTarget.empty() ? scratch / "stdout.txt" : outputTarget;
    const auto errFile = scratch / "stderr.txt";
    ProgramOutput output;
    output.exitCode = run(program, arguments, outFile, errFile);
    if (outputTarget.empty())
        output.out = contentOf(outFile);
    output.err = contentOf(errFile);
    return output;
}
