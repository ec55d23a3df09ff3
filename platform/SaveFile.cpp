#include "platform/SaveFile.h"

#include "platform/FileRead.h"
#include "platform/SystemCodePage.h"
#include "platform/SystemErrorText.h"

#include <array>

namespace grevmir {

SaveReadResult readSaveRecord(const std::filesystem::path &path)
{
    // Every field lies in the first MinimumSize bytes, so one read gets them all.
    std::array<char, SaveRecord::MinimumSize> head;
    std::size_t got = 0;
    if (const auto error = readFileStart(path, head.data(), head.size(), got)) {
        SaveReadResult result;
        result.status = SaveReadStatus::CannotOpen;
        result.error = error;
        return result;
    }
    return parseSaveRecord(std::string_view(head.data(), got), systemCodePage());
}

Text readFailureText(const SaveReadResult &result, const Text &fileName)
{
    switch (result.status) {
    case SaveReadStatus::CannotOpen:
        // The system has no text of its own for a FIFO or a device where a file was expected.
        if (result.error == notRegularFileError())
            return U"Die Datei " + fileName + U" ist keine gew\u00F6hnliche Datei.";
        return systemErrorText(result.error);
    case SaveReadStatus::TooShort:
        return U"Die Datei " + fileName + U" ist kein vollst\u00E4ndiger Spielstand.";
    case SaveReadStatus::Ok:
        break;
    }
    return {};
}

} // namespace grevmir
