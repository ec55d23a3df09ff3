#include "platform/DesktopSession.h"

#include <windows.h>

#include <sddl.h>

#include <memory>
#include <vector>

namespace grevmir {

namespace {

// The user's security identifier as text ("S-1-5-21-…"); empty where it cannot be read.
std::string userSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    std::string sid;
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        const auto *user = reinterpret_cast<const TOKEN_USER *>(buffer.data());
        char *text = nullptr;
        if (ConvertSidToStringSidA(user->User.Sid, &text)) {
            sid = text;
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return sid;
}

} // namespace

namespace DesktopSession {

std::string instanceName()
{
    // Pipe names are seen by every session of the machine: the session and the user make the
    // name the player's own.
    DWORD session = 0;
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return {};
    const std::string sid = userSid();
    if (sid.empty())
        return {};
    return "grevmir-pbm-tool-" + std::to_string(session) + "-" + sid;
}

void allowOtherWindowToFront()
{
    AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace DesktopSession

} // namespace grevmir
