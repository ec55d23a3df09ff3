// A Simple MAPI library of the tests' own in place of mapi32.dll: its MAPISendMailW opens no mail
// program. Beside the library, it writes what it got to "record" (UTF-8, each name and value
// ended by a NUL), waits while a file "hold" is there, and answers with the number in "answer"
// (none: success).
#include "ui/system/SimpleMapi.h"

#include <string>

namespace {

using grevmir::MapiFileDescW;
using grevmir::MapiMessageW;
using grevmir::MapiRecipDescW;

std::wstring ownFolder()
{
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ownFolder), &self);
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::string utf8(const wchar_t *text)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void add(std::string &record, const char *name, const std::string &value)
{
    record += name;
    record += '\0';
    record += value;
    record += '\0';
}

// A string that was handed over as a null pointer is left out.
void add(std::string &record, const char *name, const wchar_t *value)
{
    if (value)
        add(record, name, utf8(value));
}

bool exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Written aside first, so that the test never reads half a record.
void write(const std::wstring &path, const std::string &bytes)
{
    const std::wstring aside = path + L".new";
    HANDLE file = CreateFileW(aside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    MoveFileExW(aside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

ULONG answer(const std::wstring &path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return SUCCESS_SUCCESS;
    char text[32] = {};
    DWORD read = 0;
    ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    return static_cast<ULONG>(std::stoul(std::string(text, read)));
}

} // namespace

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMailW(LHANDLE session, ULONG_PTR uiParam, MapiMessageW *message, FLAGS flags,
                  ULONG reserved)
{
    const std::wstring folder = ownFolder();
    std::string record;
    add(record, "session", std::to_string(session));
    add(record, "uiParam", std::to_string(uiParam));
    add(record, "flags", std::to_string(flags));
    add(record, "reserved", std::to_string(reserved));
    add(record, "thread", std::to_string(GetCurrentThreadId()));
    if (message) {
        add(record, "subject", message->lpszSubject);
        add(record, "body", message->lpszNoteText);
        add(record, "recipients", std::to_string(message->nRecipCount));
        for (ULONG i = 0; i < message->nRecipCount && message->lpRecips; ++i) {
            const MapiRecipDescW &recipient = message->lpRecips[i];
            add(record, "recipient.class", std::to_string(recipient.ulRecipClass));
            add(record, "recipient.name", recipient.lpszName);
            add(record, "recipient.address", recipient.lpszAddress);
        }
        add(record, "files", std::to_string(message->nFileCount));
        for (ULONG i = 0; i < message->nFileCount && message->lpFiles; ++i) {
            const MapiFileDescW &file = message->lpFiles[i];
            add(record, "file.path", file.lpszPathName);
            add(record, "file.name", file.lpszFileName);
            add(record, "file.position", std::to_string(static_cast<long>(file.nPosition)));
        }
    }
    write(folder + L"record", record);
    // At most a minute, so that a test that fails before it lets go still ends.
    for (int waited = 0; exists(folder + L"hold") && waited < 60000; waited += 20)
        Sleep(20);
    return answer(folder + L"answer");
}
