#include "platform/ExecutableFolder.h"

#include <windows.h>

#include <vector>

namespace grevmir {

std::filesystem::path executableFolder()
{
    // Long paths can exceed MAX_PATH; grow the buffer until the name fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return std::filesystem::path(std::wstring(buffer.data(), length)).parent_path();
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace grevmir
