#include "platform/ShownName.h"

namespace grevmir {

Text shownName(const std::filesystem::path &path)
{
    // Windows' UTF-16 names come out as UTF-8; Linux's come as the bytes they are.
    const std::u8string bytes = path.u8string();
    return fromUtf8OrCodePage(
        std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

} // namespace grevmir
