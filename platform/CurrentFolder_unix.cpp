/*
 * Retries getcwd with a doubled buffer while the path does not fit; any other error gives an empty
 * path.
 */
#include "platform/CurrentFolder.h"

#include <cerrno>
#include <unistd.h>

#include <string>

namespace grevmir {

std::filesystem::path currentFolder()
{
    std::string buffer(256, '\0');
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size())) {
            // The zeros behind the name would otherwise count as part of the path.
            buffer.resize(buffer.find('\0'));
            return std::filesystem::path(std::move(buffer));
        }
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace grevmir
