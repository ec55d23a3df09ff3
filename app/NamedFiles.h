#pragma once

#include <filesystem>
#include <vector>

namespace grevmir {

// The files named on the program's command line (what Qt takes for itself removed from argv
// before), each made absolute against the folder this start was made in, so that another start
// can take them as they are. An argument that begins with "-" is an option, never a file: a file
// manager and a mail program name files by their full paths.
std::vector<std::filesystem::path> namedFiles(int argc, char **argv);

} // namespace grevmir
