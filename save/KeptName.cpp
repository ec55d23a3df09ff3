#include "save/KeptName.h"

namespace grevmir {

namespace {

bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Drops " (N)" from the end of stem, where it is there.
void dropCopyNumber(std::string_view &stem)
{
    if (stem.size() < 4 || stem.back() != ')')
        return;
    const std::size_t open = stem.rfind(" (");
    if (open == std::string_view::npos || !allDigits(stem.substr(open + 2, stem.size() - open - 3)))
        return;
    stem = stem.substr(0, open);
}

// Drops " Runde K" from the end of stem, where it is there: the new name gives the new round.
void dropRound(std::string_view &stem)
{
    constexpr std::string_view Word = " Runde ";
    const std::size_t at = stem.rfind(Word);
    if (at == std::string_view::npos || !allDigits(stem.substr(at + Word.size())))
        return;
    stem = stem.substr(0, at);
}

} // namespace

std::string keptSaveName(std::string_view takenName, std::optional<unsigned> round,
                         unsigned attempt)
{
    // Every save's name ends in ".sav", in any case.
    const std::size_t dot = takenName.size() >= 4 ? takenName.size() - 4 : 0;
    const std::string_view extension = takenName.substr(dot);
    std::string_view stem = takenName.substr(0, dot);
    dropCopyNumber(stem);
    if (round)
        dropRound(stem);
    std::string name(stem);
    if (round)
        name += " Runde " + std::to_string(*round);
    const unsigned copy = round ? attempt : attempt + 1;
    if (copy > 1)
        name += " (" + std::to_string(copy) + ")";
    name += extension;
    return name;
}

} // namespace grevmir
