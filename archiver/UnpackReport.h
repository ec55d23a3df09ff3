#pragma once

#include "UnpackSaves.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace grevmir {

// What grevmir-unpack did, as it hands it to the window on its standard output: a header of the
// archive's error and the number of its saves, then each save's entry name and error, every field
// ended by a NUL (no entry name holds one). An error is written as its kind and number, so that
// the window gets the same std::error_code the unpacking returned: of the unpacking, the generic
// or the system category.
class UnpackReport
{
public:
    static std::string write(const UnpackResult &result);
    // Nothing when bytes are no whole report.
    static std::optional<UnpackResult> read(std::string_view bytes);

    // Reads a report as it comes in, in pieces of any size, so that each save counts as soon as
    // it is reported.
    class Reader
    {
    public:
        // False once the bytes so far are no beginning of a report; later bytes change nothing.
        bool feed(std::string_view bytes);
        bool hasHeader() const { return m_hasHeader; }
        std::error_code archiveError() const { return m_archiveError; }
        // The saves the header announces.
        std::size_t total() const { return m_total; }
        // The saves reported so far, in the archive's order.
        const std::vector<UnpackedSave> &saves() const { return m_saves; }
        // Every announced save has been reported.
        bool complete() const { return m_hasHeader && m_saves.size() == m_total; }

    private:
        bool take(std::string_view field);

        std::string m_partial;
        bool m_malformed = false;
        bool m_hasArchiveError = false;
        bool m_hasHeader = false;
        std::error_code m_archiveError;
        std::size_t m_total = 0;
        std::optional<std::string> m_entry;
        std::vector<UnpackedSave> m_saves;
    };
};

} // namespace grevmir
