/*
 * Turns an UnpackResult into one string of NUL-ended fields and back. The writing and the reading
 * half must agree on the order of the fields and on the kind words. Reading is all or nothing: one
 * malformed field rejects the whole report. A save's name in the folder is not written but derived
 * again from its entry.
 */
#include "UnpackReport.h"

#include "UnpackError.h"

#include <charconv>
#include <vector>

namespace grevmir {

namespace {

const char *const UnpackKind = "unpack";
const char *const GenericKind = "generic";
const char *const SystemKind = "system";

// Success is an empty field; a failure is its kind, a blank and its number, so UnsafeName becomes
// "unpack 1".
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
        // The number goes too, since it would mean something else in the generic category.
        value = static_cast<int>(std::errc::io_error);
    }
    return std::string(kind) + ' ' + std::to_string(value);
}

// No value means a malformed field, while an error_code of 0 means success; callers must keep the
// two apart.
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
    // The number must fill the rest of the field, so "5x" is refused, as is one too large for int.
    // 0 is refused because success has its own form, the empty field.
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
    std::vector<std::string_view> fields;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        // Bytes left without a closing NUL mean a report cut off inside a field.
        if (end == std::string_view::npos)
            return std::nullopt;
        fields.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    // One field for the archive and two for each save make an odd count: two saves give five.
    if (fields.empty() || fields.size() % 2 != 1)
        return std::nullopt;
    UnpackResult result;
    const std::optional<std::error_code> archiveError = errorOf(fields[0]);
    if (!archiveError)
        return std::nullopt;
    result.error = *archiveError;
    for (std::size_t i = 1; i < fields.size(); i += 2) {
        const std::optional<std::error_code> error = errorOf(fields[i + 1]);
        if (!error)
            return std::nullopt;
        UnpackedSave save{std::string(fields[i]), {}, *error};
        // A failed save keeps its empty name, as unpackSaves leaves it.
        if (!save.error)
            save.name = saveNameOf(save.entry);
        result.saves.push_back(std::move(save));
    }
    return result;
}

} // namespace grevmir
