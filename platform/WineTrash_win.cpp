/*
 * Deletes the entry that Wine's trash made for one file within a given span of time, the trashed
 * copy as well as its record. The Windows path is first turned into the Linux path that records
 * hold; then the records in the info folder are walked, and one counts only when path, date and
 * bytes agree. The helpers report failure as an empty string or false, which ends the search or
 * rules out that record, so a doubtful copy stays where it is.
 */
#include "platform/WineTrash.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

namespace grevmir {

namespace {

// Wine's own call for the Linux path of a Windows one, in a buffer of its process heap.
using UnixFileName = char *(CDECL *)(const wchar_t *path);

UnixFileName unixFileNameCall()
{
    // GetModuleHandleW takes no reference, so there is nothing to release. Windows itself has no
    // such export: the null it gives is how the caller learns that this is no Wine.
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel ? reinterpret_cast<UnixFileName>(
                        reinterpret_cast<void *>(GetProcAddress(kernel, "wine_get_unix_file_name")))
                  : nullptr;
}

std::string unixPathOf(UnixFileName call, const std::wstring &path)
{
    char *name = call(path.c_str());
    if (!name)
        return {};
    // Copied before the buffer goes back to the process heap, which HeapFree must do: neither free
    // nor delete may take it.
    std::string unixPath(name);
    HeapFree(GetProcessHeap(), 0, name);
    return unixPath;
}

// The trash as Wine finds it: XDG_DATA_HOME, else the home's .local/share, reached through the
// \\?\unix prefix that names a Linux path.
std::wstring wineTrashFolder()
{
    if (const wchar_t *dataHome = _wgetenv(L"XDG_DATA_HOME"); dataHome && *dataHome)
        return std::wstring(L"\\\\?\\unix") + dataHome + L"\\Trash";
    // "\??\unix/home/name", as Wine sets it for its programs.
    const wchar_t *home = _wgetenv(L"WINEHOMEDIR");
    if (!home || std::wstring_view(home).substr(0, 4) != L"\\??\\")
        return {};
    return std::wstring(L"\\\\?\\") + (home + 4) + L"\\.local\\share\\Trash";
}

std::string readSmallFile(const std::wstring &path, std::size_t limit)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    // One read of at most limit bytes: a longer file is cut there, and a failed read looks like an
    // empty file.
    std::string bytes(limit, '\0');
    DWORD read = 0;
    if (!ReadFile(file, bytes.data(), static_cast<DWORD>(limit), &read, nullptr))
        read = 0;
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// The value of key in a record's "[Trash Info]" lines.
std::string recordValue(std::string_view record, std::string_view key)
{
    std::size_t at = 0;
    while (at < record.size()) {
        std::size_t end = record.find('\n', at);
        if (end == std::string_view::npos)
            end = record.size();
        std::string_view line = record.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The size test keeps line[key.size()] in range, and the equals sign must follow the key
        // at once: for Path, "Path=/a" gives "/a" but "PathX=/a" does not match. The first match
        // wins.
        if (line.size() > key.size() && line.substr(0, key.size()) == key &&
            line[key.size()] == '=')
            return std::string(line.substr(key.size() + 1));
        at = end + 1;
    }
    return {};
}

std::string percentDecoded(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex(text.substr(i + 1, 2));
            char *end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            // strtol must have used both characters: "%20" becomes a space, while "%2G" stops
            // after the 2 and keeps its percent sign as plain text.
            if (end == hex.c_str() + 2) {
                bytes += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        bytes += text[i];
    }
    return bytes;
}

// Local time, as the records hold it, to the second.
std::string recordTime(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    if (localtime_s(&local, &seconds) != 0)
        return {};
    char text[32] = {};
    // Fixed width with the largest unit first, so comparing two of these as strings compares their
    // times.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// Files that cannot be opened or read count as different, so the caller deletes nothing on their
// account.
bool sameBytes(const std::wstring &a, const std::wstring &b)
{
    const HANDLE first = CreateFileW(a.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (first == INVALID_HANDLE_VALUE)
        return false;
    const HANDLE second = CreateFileW(b.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (second == INVALID_HANDLE_VALUE) {
        CloseHandle(first);
        return false;
    }
    bool same = true;
    static constexpr DWORD Chunk = 64 * 1024;
    std::string one(Chunk, '\0');
    std::string two(Chunk, '\0');
    for (;;) {
        DWORD readOne = 0;
        DWORD readTwo = 0;
        if (!ReadFile(first, one.data(), Chunk, &readOne, nullptr) ||
            !ReadFile(second, two.data(), Chunk, &readTwo, nullptr) || readOne != readTwo ||
            one.compare(0, readOne, two, 0, readTwo) != 0) {
            same = false;
            break;
        }
        // Both counts are equal here, so zero means both files ended together. Two files of
        // 100,000 bytes give reads of 65,536, 34,464 and 0.
        if (readOne == 0)
            break;
    }
    CloseHandle(first);
    CloseHandle(second);
    return same;
}

} // namespace

bool removeWineTrashCopy(const std::filesystem::path &path,
                         std::chrono::system_clock::time_point from,
                         std::chrono::system_clock::time_point to)
{
    const UnixFileName unixFileName = unixFileNameCall();
    if (!unixFileName)
        return false;
    const std::string original = unixPathOf(unixFileName, path.wstring());
    const std::wstring trash = wineTrashFolder();
    const std::string earliest = recordTime(from);
    const std::string latest = recordTime(to);
    // An empty original would equal the missing Path of a broken record, and an empty earliest
    // would let every older date through.
    if (original.empty() || trash.empty() || earliest.empty() || latest.empty())
        return false;

    WIN32_FIND_DATAW found;
    const std::wstring info = trash + L"\\info\\";
    const HANDLE search = FindFirstFileW((info + L"*.trashinfo").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool removed = false;
    // Each continue below goes to the while condition, so the next record is still fetched.
    do {
        const std::wstring recordName = found.cFileName;
        constexpr std::wstring_view Suffix = L".trashinfo";
        // A name that is nothing but the suffix would leave no file name, and copy would then
        // point at the files folder itself.
        if (recordName.size() <= Suffix.size())
            continue;
        const std::string record = readSmallFile(info + recordName, 4096);
        const std::string date = recordValue(record, "DeletionDate");
        if (percentDecoded(recordValue(record, "Path")) != original || date < earliest ||
            date > latest)
            continue;
        // The copy is named after its record, not after the original: "save.dat.trashinfo" has 18
        // characters, less 10 leaves "save.dat".
        const std::wstring copy =
            trash + L"\\files\\" + recordName.substr(0, recordName.size() - Suffix.size());
        // Last, as it reads both files whole. It also needs the original to be still there: once
        // that is gone, the copy may be the only one left and stays.
        if (!sameBytes(copy, path.wstring()))
            continue;
        // The copy first: a record without its file is what the trash drops by itself.
        if (DeleteFileW(copy.c_str())) {
            DeleteFileW((info + recordName).c_str());
            removed = true;
        }
    } while (!removed && FindNextFileW(search, &found));
    FindClose(search);
    return removed;
}

} // namespace grevmir
