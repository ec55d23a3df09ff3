/*
 * Changes no permissions at all: the constructor only stores a fixed reason and
 * giveToAnotherUser() returns another, so a test always has a text to skip with.
 */
#include "tests/permissions/PermissionsHold.h"

namespace grevmir {

PermissionsHold::PermissionsHold()
    : m_unavailable("the read-only attribute of a folder does not stop anyone from creating files "
                    "in it, and narrowing its access control list is beyond these tests")
{
}

PermissionsHold::~PermissionsHold() = default;

std::string PermissionsHold::giveToAnotherUser(const std::filesystem::path &)
{
    return "giving a file to another user needs an account of that user and its rights";
}

} // namespace grevmir
