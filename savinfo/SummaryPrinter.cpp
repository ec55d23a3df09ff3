#include "savinfo/SummaryPrinter.h"

#include <cstdio>
#include <string>
#include <variant>

namespace grevmir {

using grevmir::SummaryPlayer;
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

// The text between quotes, escaped.
std::string jsonString(const Text &text)
{
    std::string out = "\"";
    Text run;
    const auto flush = [&] {
        out += grevmir::toUtf8(run);
        run.clear();
    };
    for (char32_t c : text) {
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

// A text of the summary as plain data: a field's padding is no part of it.
std::string jsonData(const Text &text)
{
    return jsonString(grevmir::unpaddedText(text));
}

std::string jsonPlayer(const SummaryPlayer &player)
{
    return "{\"slot\": " + std::to_string(player.slot) + ", \"name\": " + jsonData(player.name) +
           "}";
}

// The JSON output is one object: its format, then a line for each save. Format 2 gives plain
// data: numbers as numbers, a missing value as null, texts without their padding.
const std::string JsonStart = "{\"format\": 2, \"saves\": [";

} // namespace

SummaryPrinter::SummaryPrinter(std::ostream &out, Format format) : m_out(out), m_format(format) {}

void SummaryPrinter::printSummary(const Text &file, const grevmir::SaveSummary &summary)
{
    beginEntry();
    if (m_format == Format::Text) {
        textLine("Datei: ", file);
        for (const grevmir::SummaryField &field : summary.fields()) {
            textField(field);
            if (field.key == "lastMover")
                textNextMover(summary.nextMover);
        }
        return;
    }
    m_out << "  {";
    jsonField("file", file);
    for (const grevmir::SummaryField &field : summary.fields()) {
        m_out << ", \"" << field.key << "\": ";
        jsonValue(field.value);
        // Added to format 2 after it was first given out: readers of that format may leave it
        // unread.
        if (field.key == "lastMover") {
            m_out << ", \"nextMover\": ";
            jsonValue(summary.nextMover);
        }
    }
    m_out << "}";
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
        m_out << (m_entries == 0 ? JsonStart + "]}\n" : "\n]}\n");
    m_out.flush();
}

void SummaryPrinter::beginEntry()
{
    if (m_format == Format::Text)
        m_out << (m_entries == 0 ? "" : "\n");
    else
        m_out << (m_entries == 0 ? JsonStart + "\n" : ",\n");
    ++m_entries;
}

void SummaryPrinter::textLine(const std::string &label, const Text &text)
{
    m_out << label << terminalText(text) << '\n';
}

// "Label: value", or for a list the label alone and an indented line for each entry.
void SummaryPrinter::textField(const grevmir::SummaryField &field)
{
    const std::string label = grevmir::toUtf8(Text(field.label)) + ":";
    std::visit(
        grevmir::Overloaded{
            [&](const Text &text) { textLine(label + " ", text); },
            [&](const grevmir::SummaryMap &map) { textLine(label + " ", map.text()); },
            [&](unsigned number) { m_out << label << ' ' << std::to_string(number) << '\n'; },
            [&](const std::optional<SummaryPlayer> &player) {
                textLine(label + " ", player ? player->name : Text());
            },
            [&](const std::vector<SummaryPlayer> &players) {
                m_out << label << '\n';
                for (const SummaryPlayer &player : players)
                    textLine("  " + std::to_string(player.slot) + ". ", player.name);
            }},
        field.value);
}

// Whose turn it is, numbered as the players' list numbers them; empty where the save does not
// say.
void SummaryPrinter::textNextMover(const std::optional<SummaryPlayer> &next)
{
    const std::string label = "Als N\xC3\xA4"
                              "chstes: ";
    if (next)
        textLine(label + std::to_string(next->slot) + ". ", next->name);
    else
        m_out << label << '\n';
}

void SummaryPrinter::jsonValue(const grevmir::SummaryValue &value)
{
    std::visit(grevmir::Overloaded{[&](const Text &text) { m_out << jsonData(text); },
                                   [&](const grevmir::SummaryMap &map) {
                                       m_out << "{\"id\": " << jsonData(map.id) << ", \"name\": "
                                             << (map.name ? jsonData(*map.name) : "null") << '}';
                                   },
                                   [&](unsigned number) { m_out << std::to_string(number); },
                                   [&](const std::optional<SummaryPlayer> &player) {
                                       m_out << (player ? std::to_string(player->slot) : "null");
                                   },
                                   [&](const std::vector<SummaryPlayer> &players) {
                                       m_out << '[';
                                       for (std::size_t i = 0; i < players.size(); ++i)
                                           m_out << (i == 0 ? "" : ", ") << jsonPlayer(players[i]);
                                       m_out << ']';
                                   }},
               value);
}

void SummaryPrinter::jsonField(const char *name, const Text &text)
{
    m_out << '"' << name << "\": " << jsonString(grevmir::shownText(text));
}

} // namespace grevmir
