/*
 * Answers the same questions for Windows, where several setups are refused with a fixed reason
 * that callers get as text. The largest part serves Wine: runReader looks for an export that only
 * Wine has and, if it is there, starts the reader through a Unix shell that leaves output and
 * status in files under scratch. Without that export the reader runs directly. File times are set
 * through the Windows API, and failures there are thrown as std::system_error.
 */
#include "tests/archiver/TestSystem.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace grevmir {

std::string TestSystem::makeSocket(const std::filesystem::path &)
{
    return "Windows file systems hold no sockets that a test can make with ease";
}

void TestSystem::setEnvironment(const char *name, const char *value)
{
    // The C library's copy and the process's own, which CreateProcess hands on.
    _putenv_s(name, value);
    // Null removes the variable, whereas an empty string would leave it defined but empty;
    // _putenv_s removes its copy when given an empty value.
    SetEnvironmentVariableA(name, *value == '\0' ? nullptr : value);
}

std::optional<ProgramOutput>
TestSystem::runWithOutputUnread(const std::filesystem::path &,
                                const std::vector<std::filesystem::path> &,
                                const std::filesystem::path &, std::string &unavailable)
{
    // There a write into a pipe without a reader fails and ends nothing.
    unavailable = "a closed pipe ends no program here";
    return std::nullopt;
}

namespace {

using UnixFileName = char *(__cdecl *)(const wchar_t *);

// Wine's own export; Windows itself has none.
UnixFileName wineUnixFileName()
{
    const FARPROC export_ =
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    // Casting by way of void (*)() avoids GCC's warning about casts between unlike function types.
    // A missing export stays null, which runReader tests for.
    return reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(export_));
}

// Gives the path back unchanged when Wine has no Unix name for it.
std::filesystem::path unixPath(UnixFileName unixFileName, const std::filesystem::path &path)
{
    char *name = unixFileName(std::filesystem::absolute(path).c_str());
    if (!name)
        return path;
    // Passed as char8_t so that the bytes are read as UTF-8; a plain char string would be read in
    // the process's code page.
    const std::filesystem::path result(std::u8string(reinterpret_cast<const char8_t *>(name)));
    // Wine allocates the name on the process heap and leaves freeing it to the caller, hence after
    // the copy.
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

std::string fileText(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

ProgramOutput TestSystem::runReader(const std::filesystem::path &reader,
                                    const std::vector<std::filesystem::path> &arguments,
                                    const std::filesystem::path &scratch)
{
    const UnixFileName unixFileName = wineUnixFileName();
    if (!unixFileName)
        return runProgram(reader, arguments, scratch);
    const std::filesystem::path status = scratch / "reader-status.txt";
    const std::filesystem::path out = scratch / "reader-out.txt";
    const std::filesystem::path err = scratch / "reader-err.txt";
    // A status left by an earlier run would end the wait below at once and be taken for this
    // one's.
    std::filesystem::remove(status);
    // The word "sh" becomes $0 and the three file names $1 to $3; after shift 3, "$@" is the
    // reader with its arguments, blanks kept. The status is written under another name and then
    // renamed, so once it exists it is complete, and so are both outputs.
    std::vector<std::filesystem::path> shell{"-c",
                                             "status=$1 out=$2 err=$3; shift 3; \"$@\" >\"$out\" "
                                             "2>\"$err\"; echo $? >\"$status.new\" && "
                                             "mv \"$status.new\" \"$status\"",
                                             "sh",
                                             unixPath(unixFileName, status),
                                             unixPath(unixFileName, out),
                                             unixPath(unixFileName, err),
                                             reader};
    // Only paths with a drive or server name are translated; options such as "-t" and relative
    // names pass as they are.
    for (const std::filesystem::path &argument : arguments)
        shell.push_back(argument.has_root_name() ? unixPath(unixFileName, argument) : argument);
    // The result is dropped, as the status file tells how the reader ended. The wait after it
    // lasts at most 600 times 100 ms, about a minute.
    runProgram("/bin/sh", shell, scratch);
    // Wine may hand back before the Unix program has ended.
    for (int waited = 0; !std::filesystem::exists(status) && waited < 600; ++waited)
        Sleep(100);
    ProgramOutput output;
    if (!std::filesystem::exists(status))
        return output;
    // stoi stops at the newline that echo adds. The shell reports a reader ended by a signal as
    // 128 plus its number, so signal 9 gives 137.
    output.exitCode = std::stoi(fileText(status));
    output.out = fileText(out);
    output.err = fileText(err);
    return output;
}

bool TestSystem::namesAreBytes()
{
    return false;
}

std::string TestSystem::fullLengthNamesUnavailable()
{
    // A name of 255 characters would leave 5 of the 260 for drive, folders and terminating null.
    return "a whole path ends at 260 characters unless long paths are enabled";
}

std::error_code TestSystem::writeProtectedError()
{
    // Carries the Windows error number in the system category, so it does not equal an error_code
    // built from std::errc::permission_denied, though it compares equal to that condition.
    return std::error_code(ERROR_ACCESS_DENIED, std::system_category());
}

std::error_code TestSystem::missingFileError()
{
    return std::error_code(ERROR_FILE_NOT_FOUND, std::system_category());
}

void TestSystem::setModified(const std::filesystem::path &path, std::time_t time)
{
    // std::filesystem goes through the C library, whose file times end in 2106 under Wine.
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "CreateFileW");
    // 100-nanosecond steps since 1601.
    const auto ticks = static_cast<ULONGLONG>((time + 11644473600LL) * 10000000LL);
    // FILETIME holds the count as two 32-bit halves, low one first. Time 0, the start of 1970,
    // gives 116444736000000000 ticks; times before 1970 stay positive back to 1601.
    FILETIME written{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    // The null arguments leave creation and last access time untouched.
    const BOOL set = SetFileTime(file, nullptr, nullptr, &written);
    // Fetched before CloseHandle, which may replace the thread's last error.
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!set)
        throw std::system_error(static_cast<int>(error), std::system_category(), "SetFileTime");
}

std::string TestSystem::readOnlyFolderUnavailable()
{
    // The read-only attribute of a folder does not stop anyone from creating files in it.
    return "a folder's permissions cannot be narrowed here without access control lists";
}

ProgramOutput TestSystem::runUnprivileged(const std::filesystem::path &program,
                                          const std::vector<std::filesystem::path> &arguments,
                                          const std::filesystem::path &scratch)
{
    // Nothing is lowered here, in keeping with readOnlyFolderUnavailable, which gives a reason on
    // each call.
    return runProgram(program, arguments, scratch);
}

} // namespace grevmir
