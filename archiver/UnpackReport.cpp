/*
 * Writes the outcome of an unpacking as NUL-ended fields and reads it back. The header and each
 * record are two fields long, so the reader gathers fields in pairs: the first pair sets the
 * archive's error and the total, each later one adds a save. feed cuts the bytes into fields and
 * take interprets them; once either refuses something, m_malformed stays set. The one-shot read
 * runs on the same Reader, so both ways of reading accept the same format.
 */
#include "archiver/UnpackReport.h"

#include "archiver/UnpackError.h"

#include <charconv>
#include <vector>

namespace grevmir {

namespace {

const char *const UnpackKind = "unpack";
const char *const GenericKind = "generic";
const char *const SystemKind = "system";

// Success becomes an empty field, a failure its kind, a blank and its number:
// UnpackError::NotAnArchive gives "unpack 3".
std::string errorField(const std::error_code &error)
{
    if (!error)
        return {};
    const std::error_category &category = error.category();
    int value = error.value();
    const char *kind = SystemKind;
    if (category == unpackCategory()) {
        kind = UnpackKind;
    } else if (category == std::generic_category()) {
        kind = GenericKind;
    } else if (category != std::system_category()) {
        // The unpacking reports no other kind; one would still be a failure.
        kind = GenericKind;
        // A number means nothing outside its own category, so a general I/O error takes its place.
        value = static_cast<int>(std::errc::io_error);
    }
    return std::string(kind) + ' ' + std::to_string(value);
}

std::optional<std::error_code> errorOf(std::string_view field)
{
    if (field.empty())
        return std::error_code();
    const std::size_t blank = field.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::string_view kind = field.substr(0, blank);
    const std::string_view number = field.substr(blank + 1);
    int value = 0;
    const auto [end, failure] =
        std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must fill the rest of the field, so "unpack 3x" is refused. So is 0: it would
    // read as success, which is written as an empty field.
    if (failure != std::errc() || end != number.data() + number.size() || value == 0)
        return std::nullopt;
    if (kind == UnpackKind)
        return std::error_code(value, unpackCategory());
    if (kind == GenericKind)
        return std::error_code(value, std::generic_category());
    if (kind == SystemKind)
        return std::error_code(value, std::system_category());
    return std::nullopt;
}

// An entry name is at most 65,535 bytes, and a NUL in it is shown by three.
constexpr std::size_t MaxFieldBytes = std::size_t{3} * 0xFFFF;

} // namespace

std::string UnpackReport::header(const std::error_code &archiveError, std::size_t saves)
{
    std::string bytes = errorField(archiveError);
    bytes += '\0';
    bytes += std::to_string(saves);
    bytes += '\0';
    return bytes;
}

std::string UnpackReport::record(const UnpackedSave &save)
{
    std::string bytes = save.entry;
    bytes += '\0';
    bytes += errorField(save.error);
    bytes += '\0';
    return bytes;
}

std::string UnpackReport::write(const UnpackResult &result)
{
    std::string bytes = header(result.error, result.saves.size());
    for (const UnpackedSave &save : result.saves)
        bytes += record(save);
    return bytes;
}

std::optional<UnpackResult> UnpackReport::read(std::string_view bytes)
{
    Reader reader;
    // feed also accepts a mere beginning of a report; complete tells whether all announced saves
    // have come.
    if (!reader.feed(bytes) || !reader.complete())
        return std::nullopt;
    return UnpackResult{reader.archiveError(), reader.saves()};
}

bool UnpackReport::Reader::feed(std::string_view bytes)
{
    while (!m_malformed && !bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        const std::string_view piece = bytes.substr(0, end);
        // Checked before appending, so a stream without any NUL cannot make m_field grow past the
        // limit.
        if (m_field.size() + piece.size() > MaxFieldBytes) {
            m_malformed = true;
            break;
        }
        m_field += piece;
        // The field goes on in the next piece: "unpa" waits in m_field until "ck 3" and its NUL
        // arrive.
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
        // take gets a view into m_field, which may be cleared only after take has stored its copy.
        m_malformed = !take(m_field);
        m_field.clear();
    }
    return !m_malformed;
}

bool UnpackReport::Reader::take(std::string_view field)
{
    // The header and all announced saves are in, so another ended field is one too many.
    if (m_hasHeader && m_saves.size() == m_total)
        return false;
    m_fields.emplace_back(field);
    if (m_fields.size() < 2)
        return true;
    if (!m_hasHeader) {
        const std::optional<std::error_code> error = errorOf(m_fields[0]);
        const std::string &count = m_fields[1];
        std::size_t total = 0;
        const auto [end, failure] =
            std::from_chars(count.data(), count.data() + count.size(), total);
        // An archive that failed as a whole cannot announce saves, and the limit on the total
        // bounds how many the reader will collect.
        if (!error || count.empty() || failure != std::errc() ||
            end != count.data() + count.size() || total > MaxArchiveEntries ||
            (*error && total != 0))
            return false;
        m_archiveError = *error;
        m_total = total;
        m_hasHeader = true;
    } else {
        const std::optional<std::error_code> error = errorOf(m_fields[1]);
        if (!error)
            return false;
        UnpackedSave save{m_fields[0], {}, *error};
        // The report carries only the entry's name. The file name is derived from it again, and
        // stays empty for a save that failed.
        if (!save.error)
            save.name = saveNameOf(save.entry);
        m_saves.push_back(std::move(save));
    }
    m_fields.clear();
    return true;
}

} // namespace grevmir
