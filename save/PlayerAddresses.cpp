/*
 * Turns the text of an address list into pairs of name and address, and looks an address up by
 * name. One encoding is chosen for the whole text before a FieldReader walks it line by line.
 * Names lose their padding both when stored and when looked up, which lets the look-up compare
 * them exactly.
 */
#include "save/PlayerAddresses.h"

#include "save/FieldReader.h"

namespace grevmir {

namespace {

bool isUsableAddress(const Text &address)
{
    if (address.empty() || address.front() == U'-' || address.find(U'@') == Text::npos)
        return false;
    for (char32_t c : address) {
        // U+FFFD is Unicode's replacement character: an address holding it has lost what was
        // written there.
        if (c <= U' ' || (c >= 0x7f && c <= 0x9f) || c == U'\uFFFD')
            return false;
    }
    return true;
}

} // namespace

PlayerAddresses parsePlayerAddresses(std::string_view bytes, const CodePageTable &page)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    TextEncoding encoding = TextEncoding::CodePage;
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark) {
        bytes.remove_prefix(byteOrderMark.size());
        encoding = TextEncoding::Utf8;
    } else if (!isAscii(bytes) && isValidUtf8(bytes)) {
        encoding = TextEncoding::Utf8;
    }

    PlayerAddresses addresses;
    FieldReader reader(bytes);
    std::string_view name;
    std::string_view address;
    std::string_view rest;
    while (addresses.entries.size() < PlayerAddresses::Capacity && reader.next(name)) {
        // Must be asked before the next field is read, or a lone name would take the following
        // line's name as its address.
        if (reader.endedLine())
            continue; // a name alone
        if (!reader.next(address))
            break;
        // Reads the line to its end, so that the next name starts on a new line: of "Anna,a@b,x,y"
        // both x and y are dropped here.
        bool lineDone = reader.endedLine();
        while (!lineDone && reader.next(rest))
            lineDone = reader.endedLine();
        Text player = unpaddedText(decodeText(name, encoding, page));
        Text mail = decodeText(address, encoding, page);
        if (player.empty() || !isUsableAddress(mail))
            continue;
        addresses.entries.push_back({std::move(player), toUtf8(mail)});
    }
    return addresses;
}

std::optional<std::string> addressOf(const PlayerAddresses &addresses, const Text &name)
{
    const Text wanted = unpaddedText(name);
    for (const PlayerAddress &entry : addresses.entries) {
        if (entry.name == wanted)
            return entry.address;
    }
    return std::nullopt;
}

} // namespace grevmir
