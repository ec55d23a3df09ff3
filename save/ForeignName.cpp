/*
 * Checks one file name, taken as raw bytes, against a fixed sequence of rules and gives back the
 * first one it breaks. The order therefore decides the answer for a name with several faults:
 * "a?." is reported for its character, not its final dot. Device names come last, compared with
 * only ASCII letters folded, so the locale has no influence.
 */
#include "save/ForeignName.h"

#include <algorithm>
#include <array>
#include <string>

namespace grevmir {

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// Windows takes these for its devices whatever follows the first dot, and blanks before it.
bool isReserved(std::string_view name)
{
    // Without a dot find gives npos and substr keeps the whole name. "Con .sav" gives "Con ", then
    // "Con", which matches.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    static constexpr std::array<std::string_view, 6> Plain = {"con", "prn",    "aux",
                                                              "nul", "conin$", "conout$"};
    if (std::any_of(Plain.begin(), Plain.end(), [stem](std::string_view device) {
            return equalsIgnoringAsciiCase(stem, device);
        }))
        return true;
    // COM and LPT with a digit, or with the superscripts one to three that Windows counts too.
    if (stem.size() < 4)
        return false;
    const std::string_view prefix = stem.substr(0, 3);
    if (!equalsIgnoringAsciiCase(prefix, "com") && !equalsIgnoringAsciiCase(prefix, "lpt"))
        return false;
    const std::string_view number = stem.substr(3);
    if (number.size() == 1)
        return number[0] >= '0' && number[0] <= '9';
    // In UTF-8 each superscript takes two bytes, hence the comparison as strings. "COM10" leaves
    // "10" and is not reserved.
    return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

} // namespace

NameProblem foreignNameProblem(std::string_view name)
{
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\:") != std::string_view::npos)
        return NameProblem::NotPlain;
    // Taken as unsigned, bytes from 0x80 up cannot fall below 0x20, so UTF-8 letters pass.
    if (std::any_of(name.begin(), name.end(), [](unsigned char c) {
            return c < 0x20 || c == 0x7F ||
                   std::string_view("<>\"|?*").find(static_cast<char>(c)) != std::string_view::npos;
        }))
        return NameProblem::ForbiddenCharacter;
    if (name.back() == '.' || name.back() == ' ')
        return NameProblem::TrailingDotOrBlank;
    if (isReserved(name))
        return NameProblem::Reserved;
    return NameProblem::None;
}

} // namespace grevmir
