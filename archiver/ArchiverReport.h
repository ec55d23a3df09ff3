#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grevmir {

// What zip tells the program that started it, on its standard output: a line of its own for
// each event, all of them beginning with a tag that no other archiver prints, so that another
// archiver put in zip's place and its chatter ("  adding: Runde.sav (deflated 3%)") are never
// taken for one. Another archiver need write none of them.
class ArchiverReport
{
public:
    enum class Kind {
        Other,   // no line of zip's
        Waiting, // another archiver writes into the folder; zip waits for its turn
        Saves,   // the archive is written and holds that many saves
    };

    struct Line
    {
        Kind kind = Kind::Other;
        std::uint64_t saves = 0; // for Saves
    };

    // "grevmir-zip: waiting"
    static std::string waitingLine();
    // "grevmir-zip: saves N"
    static std::string savesLine(std::uint64_t saves);

    // What one line of output is, without its line end ("\n" or "\r\n").
    static Line read(std::string_view line);
};

} // namespace grevmir
