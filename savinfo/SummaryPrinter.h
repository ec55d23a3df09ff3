#pragma once

#include "save/SaveSummary.h"
#include "save/Text.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace grevmir {

// Writes save summaries as UTF-8, either as readable German text blocks, each text cut at its
// first NUL as the main window shows it, or as one JSON object of format 2 (see the README).
class SummaryPrinter
{
public:
    enum class Format { Text, Json };

    SummaryPrinter(std::ostream &out, Format format);

    // file is the save as the user named it.
    void printSummary(const grevmir::Text &file, const grevmir::SaveSummary &summary);
    // message is what the main window would show for the failed read.
    void printFailure(const grevmir::Text &file, const grevmir::Text &message);
    // Ends the output (closes the JSON array); call once after the last save.
    void finish();

private:
    void beginEntry();
    void textLine(const std::string &label, const grevmir::Text &text);
    void textField(const grevmir::SummaryField &field);
    void textNextMover(const std::optional<grevmir::SummaryPlayer> &next);
    void jsonValue(const grevmir::SummaryValue &value);
    void jsonField(const char *name, const grevmir::Text &text);

    std::ostream &m_out;
    Format m_format;
    std::size_t m_entries = 0;
};

} // namespace grevmir
