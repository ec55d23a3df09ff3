#include "SummaryPrinter.h"

#include <cstdio>

using grevmir::Text;

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// Texts come from saves that other players mailed: a control character must not reach the
// terminal, where it could move the cursor, start an escape sequence or break a line.
std::string terminalText(const Text &text)
{
    Text visible = grevmir::shownText(text);
    for (char32_t &c : visible) {
        if (isControl(c))
            c = U'\uFFFD';
    }
    return grevmir::toUtf8(visible);
}

std::string jsonString(const Text &text)
{
    std::string out = "\"";
    Text run;
    const auto flush = [&] {
        out += grevmir::toUtf8(run);
        run.clear();
    };
    for (char32_t c : grevmir::shownText(text)) {
        if (c == U'"' || c == U'\\') {
            flush();
            out += '\\';
            out += static_cast<char>(c);
        } else if (isControl(c)) {
            // C1 controls need no escape in JSON, but escaping them keeps the output safe to
            // view in a terminal too.
            flush();
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            run += c;
        }
    }
    flush();
    out += '"';
    return out;
}

} // namespace

SummaryPrinter::SummaryPrinter(std::ostream &out, Format format) : m_out(out), m_format(format) {}

void SummaryPrinter::printSummary(const Text &file, const grevmir::SaveSummary &summary)
{
    beginEntry();
    if (m_format == Format::Text) {
        textLine("Datei: ", file);
        textLine("Beschreibung: ", summary.descriptionText);
        textLine("Karte: ", summary.mapText);
        // The round text brings its own leading blank.
        textLine("Runde:", summary.roundText);
        textLine("Zuletzt gezogen: ", summary.lastMoverText);
        m_out << "Mitspieler:\n";
        for (const Text &line : summary.playerLines)
            textLine("  ", line);
        return;
    }
    m_out << "  {";
    jsonField("file", file);
    m_out << ", ";
    jsonField("description", summary.descriptionText);
    m_out << ", ";
    jsonField("map", summary.mapText);
    m_out << ", ";
    jsonField("round", summary.roundText);
    m_out << ", ";
    jsonField("lastMover", summary.lastMoverText);
    m_out << ", \"players\": [";
    for (std::size_t i = 0; i < summary.playerLines.size(); ++i)
        m_out << (i == 0 ? "" : ", ") << jsonString(summary.playerLines[i]);
    m_out << "]}";
}

void SummaryPrinter::printFailure(const Text &file, const Text &message)
{
    beginEntry();
    if (m_format == Format::Text) {
        textLine("Datei: ", file);
        textLine("Fehler: ", message);
        return;
    }
    m_out << "  {";
    jsonField("file", file);
    m_out << ", ";
    jsonField("error", message);
    m_out << "}";
}

void SummaryPrinter::finish()
{
    if (m_format == Format::Json)
        m_out << (m_entries == 0 ? "[]\n" : "\n]\n");
    m_out.flush();
}

void SummaryPrinter::beginEntry()
{
    if (m_format == Format::Text)
        m_out << (m_entries == 0 ? "" : "\n");
    else
        m_out << (m_entries == 0 ? "[\n" : ",\n");
    ++m_entries;
}

void SummaryPrinter::textLine(const char *label, const Text &text)
{
    m_out << label << terminalText(text) << '\n';
}

void SummaryPrinter::jsonField(const char *name, const Text &text)
{
    m_out << '"' << name << "\": " << jsonString(text);
}
