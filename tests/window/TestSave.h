#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The fields of a save as the game writes them; texts are raw bytes of the 8-bit code page,
// cut or padded with NUL to their width.
struct TestSave
{
    std::string description;
    std::string mapId;
    std::uint8_t round = 0;
    std::uint8_t lastMover = 0;
    std::array<std::string, 4> players;

    // Writes the save to path as a file of size bytes (624 holds every field). False when the
    // file could not be written.
    bool writeTo(const QString &path, std::size_t size = 624) const;
};
