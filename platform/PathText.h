#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace grevmir {

// A path as UTF-16 text that keeps it whole, for the widgets, which hold paths as text: on
// Windows its own UTF-16; on Linux its bytes read as UTF-8, with each byte that is not part of
// UTF-8 as one of the lone surrogates U+DC80 to U+DCFF, which no UTF-8 name can spell. A folder
// unpacked from a Windows archive ("M\xFCller") thus goes through the lists and back to the file
// system byte for byte. Such a text is for opening, not for showing (ShownName shows it).
std::u16string pathText(const std::filesystem::path &path);
// The path that text keeps, as pathText wrote it; plain Unicode is taken as it is.
std::filesystem::path pathOfText(std::u16string_view text);

// A path as the bytes a text file of the program holds it in: the file system's own bytes on
// Linux, the ANSI code page on Windows.
std::string pathBytes(const std::filesystem::path &path);
std::filesystem::path pathOfBytes(std::string_view bytes);

} // namespace grevmir
