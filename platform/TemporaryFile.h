#pragma once

#include "platform/FileHandle.h"

#include <filesystem>
#include <system_error>

namespace grevmir {

// A file is written whole under a name of its own beside the place it goes to, and only then
// put there in one step, so that the place holds either what was there or the whole new file.
// Path.txt, a new save and a new archive are written so.
struct TemporaryFile
{
    std::filesystem::path path;
    fileHandle::FileHandle handle{}; // open for writing; the caller closes it
};

// Creates a new, empty file in folder under a dot name that no other file has and no list
// shows, with the permissions of any new file.
std::error_code createTemporaryFile(const std::filesystem::path &folder, TemporaryFile &file);

enum class Placing {
    Replace,      // over the file at the place, if there is one
    KeepExisting, // never over one: file_exists then
};

// Gives the file at from the name to in one step. A new file is closed and its bytes are on the
// disk before, so that to never names a part of it. renameSave takes a save's new name so too.
std::error_code putInPlace(const std::filesystem::path &from, const std::filesystem::path &to,
                           Placing placing);

} // namespace grevmir
