/*
 * Gives GoogleTest readable output for a read status and a save record, through overloads it finds
 * by the namespace grevmir.
 */
#pragma once

#include "save/SaveRecord.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for the core's types.
namespace grevmir {

// A value outside the enumerators leaves the switch and is printed as its number.
inline void PrintTo(SaveReadStatus status, std::ostream *os)
{
    switch (status) {
    case SaveReadStatus::Ok:
        *os << "Ok";
        return;
    case SaveReadStatus::CannotOpen:
        *os << "CannotOpen";
        return;
    case SaveReadStatus::TooShort:
        *os << "TooShort";
        return;
    }
    *os << "SaveReadStatus(" << static_cast<int>(status) << ")";
}

// The change to unsigned makes round and lastMover print as numbers; a byte type would come out as
// a character.
inline void PrintTo(const SaveRecord &record, std::ostream *os)
{
    *os << "{description " << testing::PrintToString(record.description) << ", mapId "
        << testing::PrintToString(record.mapId) << ", round " << unsigned{record.round}
        << ", lastMover " << unsigned{record.lastMover} << ", players";
    for (const Text &name : record.playerNames)
        *os << ' ' << testing::PrintToString(name);
    *os << '}';
}

} // namespace grevmir
