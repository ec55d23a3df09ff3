/*
 * Turns a modification time into the forms a ZIP entry can carry: a clamped time for the DOS
 * fields and the raw data of two extra fields. The functions share no state and can be called in
 * any order. For a time out of range the extra field functions return an empty string, whereas
 * dosTime moves it to the nearest limit.
 */
#include "archiver/EntryTime.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace grevmir {

namespace {

constexpr std::uint16_t NtfsTimesTag = 0x0001;
constexpr std::uint8_t ModificationTimeOnly = 0x01;
constexpr std::int64_t SecondsFrom1601To1970 = 11644473600;
constexpr std::int64_t FileTimeUnitsPerSecond = 10000000;

void appendLittleEndian(std::string &bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::time_t localTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    // Lets mktime find out whether daylight saving time applies on that date.
    time.tm_isdst = -1;
    return std::mktime(&time);
}

} // namespace

std::time_t EntryTime::dosTime(std::time_t modified)
{
    const std::time_t first = localTime(1980, 1, 1, 0, 0, 0);
    // 58 is the last second that steps of two can express.
    const std::time_t last = localTime(2107, 12, 31, 23, 59, 58);
    // mktime answers -1 for a date that time_t cannot hold, as 2107 in 32 bits; the time then
    // passes unclamped.
    if (first == static_cast<std::time_t>(-1) || last == static_cast<std::time_t>(-1))
        return modified;
    return std::clamp(modified, first, last);
}

std::string EntryTime::extendedTimestamp(std::time_t modified)
{
    // Its time is a signed 32-bit count of seconds; unzip ignores larger values.
    if (modified < std::numeric_limits<std::int32_t>::min() ||
        modified > std::numeric_limits<std::int32_t>::max())
        return {};
    std::string data(1, static_cast<char>(ModificationTimeOnly));
    // By way of int32_t a time before 1970 keeps its two's complement bits: -1 is written as FF FF
    // FF FF.
    appendLittleEndian(data, static_cast<std::uint32_t>(static_cast<std::int32_t>(modified)), 4);
    return data;
}

std::string EntryTime::ntfsTime(std::time_t modified)
{
    const std::int64_t seconds = static_cast<std::int64_t>(modified);
    // Checked before the sum and the product below, which could otherwise overflow or turn
    // negative ahead of the unsigned cast.
    if (seconds < -SecondsFrom1601To1970 ||
        seconds > std::numeric_limits<std::int64_t>::max() / FileTimeUnitsPerSecond -
                      SecondsFrom1601To1970)
        return {};
    const auto fileTime =
        static_cast<std::uint64_t>((seconds + SecondsFrom1601To1970) * FileTimeUnitsPerSecond);
    std::string data;
    appendLittleEndian(data, 0, 4); // reserved
    appendLittleEndian(data, NtfsTimesTag, 2);
    // The size of what follows: three times of 8 bytes.
    appendLittleEndian(data, 24, 2);
    for (int time = 0; time < 3; ++time) // modified, accessed, created
        appendLittleEndian(data, fileTime, 8);
    return data;
}

} // namespace grevmir
