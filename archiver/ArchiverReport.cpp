/*
 * Builds and recognizes the tagged status lines of zip. Writers and reader share the same
 * constants, so the two cannot drift apart. Apart from one trailing '\r', which is dropped, a line
 * that deviates anywhere comes out as Kind::Other with 0 saves.
 */
#include "archiver/ArchiverReport.h"

namespace grevmir {

namespace {

constexpr std::string_view Tag = "grevmir-zip: ";
constexpr std::string_view Waiting = "waiting";
constexpr std::string_view Saves = "saves ";
// More digits than any archive's count of entries has.
constexpr std::size_t MaxDigits = 19;

} // namespace

std::string ArchiverReport::waitingLine()
{
    return std::string(Tag) + std::string(Waiting);
}

std::string ArchiverReport::savesLine(std::uint64_t saves)
{
    return std::string(Tag) + std::string(Saves) + std::to_string(saves);
}

ArchiverReport::Line ArchiverReport::read(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (!line.starts_with(Tag))
        return {};
    line.remove_prefix(Tag.size());
    if (line == Waiting)
        return {Kind::Waiting, 0};
    if (!line.starts_with(Saves))
        return {};
    line.remove_prefix(Saves.size());
    // Nineteen digits stay below 2^64, so the sum below cannot overflow. Leading zeros are refused
    // because std::to_string writes none: "0" passes, "007" does not.
    if (line.empty() || line.size() > MaxDigits || (line.size() > 1 && line.front() == '0'))
        return {};
    std::uint64_t saves = 0;
    for (char digit : line) {
        if (digit < '0' || digit > '9')
            return {};
        saves = saves * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return {Kind::Saves, saves};
}

} // namespace grevmir
