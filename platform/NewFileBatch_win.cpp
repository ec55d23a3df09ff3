#include "platform/NewFileBatch.h"

#include "platform/LastError.h"
#include "platform/RenameSave.h"
#include "platform/TemporaryFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace grevmir {

namespace {

HANDLE handleOf(fileHandle::FileHandle handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// While set, the system deletes the file as its last handle closes, also when the process is
// killed.
bool setDeleteOnClose(HANDLE file, bool remove)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof(disposition)) != 0;
}

// Renames the open file within its folder, never over another.
std::error_code renameOpenFile(HANDLE file, const std::filesystem::path &target)
{
    const std::wstring &name = target.native();
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto *info = reinterpret_cast<FILE_RENAME_INFO *>(buffer.data());
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, name.data(), name.size() * sizeof(wchar_t));
    if (!SetFileInformationByHandle(file, FileRenameInfo, info, static_cast<DWORD>(buffer.size())))
        return lastError();
    return {};
}

// A name that createTemporaryFile gives: ".grevmir-", digits, ".tmp".
bool isTemporaryName(const std::wstring &name)
{
    const std::wstring head = L".grevmir-";
    const std::wstring tail = L".tmp";
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return std::all_of(name.begin() + head.size(), name.end() - tail.size(),
                       [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// Takes away the empty temporary files that writers killed in the moment between making one
// and marking it left in folder. A writer holds its own open without sharing, so that one that
// still runs keeps it; only empty ones go, since a closed one with bytes may be an archive on
// its way to its name.
void removeLeftTemporaries(const std::filesystem::path &folder)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder / L".grevmir-*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || found.nFileSizeLow != 0 ||
            found.nFileSizeHigh != 0 || !isTemporaryName(found.cFileName))
            continue;
        const HANDLE file =
            CreateFileW((folder / found.cFileName).c_str(), GENERIC_READ | DELETE, 0, nullptr,
                        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        LARGE_INTEGER size{};
        if (GetFileSizeEx(file, &size) && size.QuadPart == 0)
            setDeleteOnClose(file, true);
        CloseHandle(file);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace

std::size_t NewFileBatch::capacity()
{
    return 1024;
}

std::error_code NewFileBatch::begin()
{
    drop();
    if (!m_swept) {
        m_swept = true;
        removeLeftTemporaries(m_folder);
    }
    TemporaryFile temporary;
    if (const std::error_code error = createTemporaryFile(m_folder, temporary))
        return error;
    const HANDLE file = handleOf(temporary.handle);
    if (!setDeleteOnClose(file, true)) {
        const std::error_code error = lastError();
        CloseHandle(file);
        DeleteFileW(temporary.path.c_str());
        return error;
    }
    m_current = File{temporary.handle, std::move(temporary.path), {}};
    m_open = true;
    return {};
}

void NewFileBatch::close(File &file, bool remove)
{
    // A file still marked goes as its handle closes.
    if (remove)
        setDeleteOnClose(handleOf(file.handle), true);
    CloseHandle(handleOf(file.handle));
}

std::vector<std::error_code> NewFileBatch::commit()
{
    std::vector<std::error_code> results(m_files.size());
    // Windows has no flush of a whole volume for a program without administrator rights:
    // each file's own, all of them before any takes its name.
    std::vector<std::error_code> flushed(m_files.size());
    for (std::size_t i = 0; i < m_files.size(); ++i)
        if (!FlushFileBuffers(handleOf(m_files[i].handle)))
            flushed[i] = lastError();
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        File &file = m_files[i];
        std::error_code &error = results[i];
        const HANDLE handle = handleOf(file.handle);
        if (flushed[i])
            error = flushed[i];
        else if (!isPlainSaveName(file.name))
            error = std::error_code(ERROR_INVALID_NAME, std::system_category());
        // The mark comes off just before the rename: a process killed between the two leaves
        // its temporary file, the shortest time the system allows.
        else if (!setDeleteOnClose(handle, false))
            error = lastError();
        else
            error = renameOpenFile(handle, m_folder / file.name);
        close(file, static_cast<bool>(error));
    }
    m_files.clear();
    return results;
}

} // namespace grevmir
