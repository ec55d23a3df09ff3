/*
 * Makes UnpackError usable as a std::error_code. A returned enumerator converts implicitly through
 * make_error_code, which pairs its number with the one category object from unpackCategory;
 * unpackErrorOf maps the outcome of a name check to such a code. The unpacker's report carries the
 * bare numbers, so the program that writes it and the one that reads it must agree on the
 * enumerators' values.
 */
#include "archiver/UnpackError.h"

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
        case UnpackError::ReservedName:
            return "entry name is reserved on Windows";
        case UnpackError::ForbiddenCharacter:
            return "entry name holds a character Windows forbids";
        case UnpackError::TrailingDotOrBlank:
            return "entry name ends in a dot or a blank";
        case UnpackError::SharedData:
            return "entry shares its data with another entry";
        case UnpackError::ArchiveTooLarge:
            return "archive writes more bytes than allowed";
        case UnpackError::Cancelled:
            return "unpacking was cancelled";
        }
        // Reached for a number that is no enumerator, since an error_code can be built from any
        // int with this category.
        return "unknown unpack error";
    }
};

} // namespace

const std::error_category &unpackCategory()
{
    // Categories compare by address, so all codes have to refer to this one object; with a second
    // instance, equal numbers would compare unequal.
    static const UnpackCategory category;
    return category;
}

std::error_code unpackErrorOf(NameProblem problem)
{
    switch (problem) {
    case NameProblem::None:
        // The empty code has value 0 and tests false, so the result can be used directly as a
        // condition.
        return {};
    case NameProblem::NotPlain:
        return UnpackError::UnsafeName;
    case NameProblem::Reserved:
        return UnpackError::ReservedName;
    case NameProblem::ForbiddenCharacter:
        return UnpackError::ForbiddenCharacter;
    case NameProblem::TrailingDotOrBlank:
        return UnpackError::TrailingDotOrBlank;
    }
    // Reached only for a value outside the enumerators; the name is then refused rather than let
    // through.
    return UnpackError::UnsafeName;
}

std::error_code make_error_code(UnpackError error)
{
    return {static_cast<int>(error), unpackCategory()};
}

} // namespace grevmir
