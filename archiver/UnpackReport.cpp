#include "UnpackReport.h"

#include "UnpackError.h"

#include <charconv>
#include <utility>
#include <vector>

namespace grevmir {

namespace {

const char *const UnpackKind = "unpack";
const char *const GenericKind = "generic";
const char *const SystemKind = "system";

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

} // namespace

std::string UnpackReport::write(const UnpackResult &result)
{
    std::string bytes = errorField(result.error);
    bytes += '\0';
    bytes += std::to_string(result.saves.size());
    bytes += '\0';
    for (const UnpackedSave &save : result.saves) {
        bytes += save.entry;
        bytes += '\0';
        bytes += errorField(save.error);
        bytes += '\0';
    }
    return bytes;
}

std::optional<UnpackResult> UnpackReport::read(std::string_view bytes)
{
    Reader reader;
    if (!reader.feed(bytes) || !reader.complete())
        return std::nullopt;
    return UnpackResult{reader.archiveError(), reader.saves()};
}

bool UnpackReport::Reader::feed(std::string_view bytes)
{
    while (!m_malformed && !bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        if (end == std::string_view::npos) {
            m_partial.append(bytes);
            // No field is longer than an entry's name, which a ZIP holds in 16 bits.
            m_malformed = m_partial.size() > 0xFFFF;
            break;
        }
        bool taken = false;
        if (m_partial.empty()) {
            taken = take(bytes.substr(0, end));
        } else {
            m_partial.append(bytes.substr(0, end));
            taken = take(m_partial);
            m_partial.clear();
        }
        m_malformed = !taken;
        bytes.remove_prefix(end + 1);
    }
    return !m_malformed;
}

bool UnpackReport::Reader::take(std::string_view field)
{
    if (!m_hasArchiveError) {
        const std::optional<std::error_code> error = errorOf(field);
        if (!error)
            return false;
        m_archiveError = *error;
        m_hasArchiveError = true;
        return true;
    }
    if (!m_hasHeader) {
        std::size_t total = 0;
        const auto [end, failure] =
            std::from_chars(field.data(), field.data() + field.size(), total);
        if (field.empty() || failure != std::errc() || end != field.data() + field.size() ||
            total > MaxArchiveEntries || (m_archiveError && total != 0))
            return false;
        m_total = total;
        m_hasHeader = true;
        return true;
    }
    if (complete())
        return false;
    if (!m_entry) {
        m_entry = std::string(field);
        return true;
    }
    const std::optional<std::error_code> error = errorOf(field);
    if (!error)
        return false;
    UnpackedSave save{std::move(*m_entry), {}, *error};
    m_entry.reset();
    if (!save.error)
        save.name = saveNameOf(save.entry);
    m_saves.push_back(std::move(save));
    return true;
}

} // namespace grevmir
