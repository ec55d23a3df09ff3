#include "NewFileBatch.h"

#include "LastError.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <random>
#include <string>
#include <vector>

namespace grevmir {

namespace {

constexpr int Attempts = 32;

// A name that the file list never shows, which no other writer picks at the same moment.
std::wstring temporaryName()
{
    static std::random_device random;
    return L".grevmir-" + std::to_wstring(random()) + L".tmp";
}

// What renameSave takes as a new name: one that stays in the folder and that the list shows.
bool isPlainSaveName(const std::wstring &name)
{
    if (name.empty() || name.find_first_of(L"\\/:") != std::wstring::npos || name.size() < 4)
        return false;
    const std::wstring_view end = std::wstring_view(name).substr(name.size() - 4);
    return end[0] == L'.' && std::towlower(end[1]) == L's' && std::towlower(end[2]) == L'a' &&
           std::towlower(end[3]) == L'v';
}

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

} // namespace

NewFileBatch::NewFileBatch(std::filesystem::path folder, Temporaries temporaries)
    : m_folder(std::move(folder)), m_temporaries(temporaries)
{
}

NewFileBatch::~NewFileBatch()
{
    drop();
    discard();
}

std::size_t NewFileBatch::capacity()
{
    return 1024;
}

std::error_code NewFileBatch::begin()
{
    drop();
    std::filesystem::path temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < Attempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = m_folder / temporaryName();
        // DELETE, for the file to delete itself and to rename itself.
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return lastError();
    }
    if (file == INVALID_HANDLE_VALUE)
        return lastError();
    if (!setDeleteOnClose(file, true)) {
        const std::error_code error = lastError();
        CloseHandle(file);
        DeleteFileW(temporary.c_str());
        return error;
    }
    m_current = File{reinterpret_cast<fileHandle::FileHandle>(file), temporary, {}};
    m_open = true;
    return {};
}

std::error_code NewFileBatch::append(std::string_view bytes)
{
    const HANDLE file = handleOf(m_current.handle);
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr))
            return lastError();
        done += written;
    }
    return {};
}

void NewFileBatch::finish(const std::filesystem::path &name)
{
    if (!m_open)
        return;
    m_current.name = name;
    m_files.push_back(m_current);
    m_open = false;
}

void NewFileBatch::drop()
{
    if (!m_open)
        return;
    close(m_current, true);
    m_open = false;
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
        else if (!isPlainSaveName(file.name.native()))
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

void NewFileBatch::discard()
{
    for (File &file : m_files)
        close(file, true);
    m_files.clear();
}

} // namespace grevmir
