#include "platform/DesktopSession.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace grevmir {

namespace {

// A display's name as part of a file name: ":0", "wayland-0" or "host:10.0".
std::string displayPart()
{
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    const char *x = std::getenv("DISPLAY");
    const char *name = wayland && *wayland ? wayland : x && *x ? x : nullptr;
    if (!name)
        return "none";
    std::string part;
    for (const char *c = name; *c && part.size() < 64; ++c) {
        const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ||
                           (*c >= '0' && *c <= '9') || *c == '.' || *c == '-';
        part += plain ? *c : '_';
    }
    return part;
}

} // namespace

namespace DesktopSession {

std::string instanceName()
{
    // The runtime folder is the player's alone (mode 0700, made by the session); a shared
    // folder such as /tmp would let another user listen in the window's place.
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/')
        return {};
    struct stat folder
    {
    };
    if (::stat(runtime, &folder) != 0 || !S_ISDIR(folder.st_mode) || folder.st_uid != ::getuid() ||
        (folder.st_mode & 077) != 0)
        return {};
    std::string name = std::string(runtime) + "/grevmir-pbm-tool." + displayPart();
    // A socket's path is limited to the size of sockaddr_un's sun_path.
    if (name.size() > 100)
        return {};
    return name;
}

void allowOtherWindowToFront() {}

} // namespace DesktopSession

} // namespace grevmir
