/*
 * Carries TrashError through std::error_code: make_error_code pairs the value with trashCategory,
 * so that callers can compare against TrashError::CannotTake.
 */
#include "platform/Trash.h"

#include <string>

namespace grevmir {

namespace {

class TrashCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "grevmir.trash"; }
    std::string message(int) const override { return "the trash cannot take the file"; }
};

} // namespace

const std::error_category &trashCategory()
{
    // Error categories are equal only by address, so all codes must share this one object.
    static const TrashCategory category;
    return category;
}

std::error_code make_error_code(TrashError error)
{
    return {static_cast<int>(error), trashCategory()};
}

} // namespace grevmir
