/*
 * Lets an UnpackError travel as a std::error_code: its number is paired with one category object,
 * which also turns the number back into text.
 */
#include "UnpackError.h"

#include <string>

namespace grevmir {

namespace {

class UnpackCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "grevmir-unpack"; }
    // For logs only: the window words each of these itself.
    std::string message(int value) const override
    {
        switch (static_cast<UnpackError>(value)) {
        case UnpackError::UnsafeName:
            return "entry name is no plain file name";
        case UnpackError::TooManyEntries:
            return "archive has too many entries";
        case UnpackError::NotAnArchive:
            return "not a readable ZIP archive";
        case UnpackError::EntryUnreadable:
            return "entry cannot be read";
        case UnpackError::UnpackerFailed:
            return "the unpacker did not report";
        }
        // Reached for a number outside the enum, which an error_code can still carry.
        return "unknown unpack error";
    }
};

} // namespace

const std::error_category &unpackCategory()
{
    // Categories compare by address, so everyone must get this one object; with a second instance,
    // equal errors would differ.
    static const UnpackCategory category;
    return category;
}

std::error_code make_error_code(UnpackError error)
{
    return {static_cast<int>(error), unpackCategory()};
}

} // namespace grevmir
