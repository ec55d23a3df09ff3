#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The fields of a save as the game writes them; texts are raw bytes of the 8-bit code page,
// cut or padded with NUL to their width.
struct TestSave
{
    // Where the fields end: a file this long holds every one.
    static constexpr std::size_t FieldsEnd = 624;

    std::string description;
    std::string mapId;
    std::uint8_t round = 0;
    std::uint8_t lastMover = 0;
    std::array<std::string, 4> players;

    // The fields written over background, which must reach FieldsEnd; the bytes between and
    // after the fields stay as they are there.
    QByteArray over(QByteArray background) const;
    // A file of size bytes: the fields, 'x' between the first two (a reader that strays shows)
    // and NUL elsewhere.
    QByteArray bytes(std::size_t size = FieldsEnd) const;

    // Writes bytes(size) to path. False when the file could not be written.
    bool writeTo(const QString &path, std::size_t size = FieldsEnd) const;
};
