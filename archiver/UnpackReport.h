#pragma once

#include "archiver/UnpackSaves.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace grevmir {

// What grevmir-unpack did, as it hands it to the window on its standard output while it works:
// a header of the archive's error and the number of saves that follow, then each save's entry
// name and error as the save is settled, every field ended by a NUL (no entry name holds one).
// An error is written as its kind and number, so that the window gets the same std::error_code
// the unpacking returned: of the unpacking, the generic or the system category.
class UnpackReport
{
public:
    static std::string write(const UnpackResult &result);
    // Nothing when bytes are no whole report.
    static std::optional<UnpackResult> read(std::string_view bytes);

    // The report's parts, as they are written one by one.
    static std::string header(const std::error_code &archiveError, std::size_t saves);
    static std::string record(const UnpackedSave &save);

    // Reads a report as its bytes come, in pieces of any size.
    class Reader
    {
    public:
        // False once the bytes so far are no beginning of a report; it stays so.
        bool feed(std::string_view bytes);
        bool hasHeader() const { return m_hasHeader; }
        std::error_code archiveError() const { return m_archiveError; }
        // How many saves the header announced.
        std::size_t total() const { return m_total; }
        const std::vector<UnpackedSave> &saves() const { return m_saves; }
        // The header and every save it announced have come, and nothing more.
        bool complete() const { return m_hasHeader && !m_malformed && m_saves.size() == m_total; }

    private:
        bool take(std::string_view field);

        std::string m_field;               // the field not yet ended
        std::vector<std::string> m_fields; // the fields of the part not yet whole
        bool m_malformed = false;
        bool m_hasHeader = false;
        std::error_code m_archiveError;
        std::size_t m_total = 0;
        std::vector<UnpackedSave> m_saves;
    };
};

} // namespace grevmir
