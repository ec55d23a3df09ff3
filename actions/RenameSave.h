#pragma once

#include <QString>

#include <system_error>

// Renames oldName to newName inside folder, never replacing a file that is already there
// (file_exists then). newName must be a plain file name: an empty name, or one holding a folder
// separator, which would move the save out of its folder, or one the file list would hide (a dot
// file on Linux, such as the bare ".sav"), is refused as an invalid name.
std::error_code renameSave(const QString &folder, const QString &oldName, const QString &newName);
