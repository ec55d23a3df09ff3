#pragma once

#include <ctime>
#include <string>

namespace grevmir {

// How an entry keeps its modification time. The DOS date and time in every header hold 1980 to
// 2107 in local time, in steps of two seconds; the extended timestamp field (0x5455) holds the
// exact second from 1901 to 2038; the NTFS field (0x000A) any time from 1601 on, for what the
// other two cannot hold.
class EntryTime
{
public:
    // The time for the DOS fields: the nearest one they can hold, where libzip would wrap the
    // year (2110 became 1982).
    static std::time_t dosTime(std::time_t modified);

    // The extended timestamp field's data, for the local and the central header alike; empty
    // when the time does not fit into it.
    static std::string extendedTimestamp(std::time_t modified);

    // The NTFS field's data with the time for all three of its times; empty before 1601.
    static std::string ntfsTime(std::time_t modified);
};

} // namespace grevmir
