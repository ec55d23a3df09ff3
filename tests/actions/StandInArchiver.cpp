// Stands in for the archiver in the zip tests: records how many arguments it got, then each on
// a line of its own in UTF-8, in a file named after itself with ".args". The record is written
// beside it first and then renamed, so that it appears complete.
#include "platform/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

using namespace grevmir;

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    if (argc < 1)
        return 2;
    const std::vector<fs::path> arguments = grevmir::commandLineArguments(argc, argv);
    const std::string self = argv[0];
    const fs::path part = fs::path(self + ".part");
    {
        std::ofstream record(part, std::ios::binary);
        record << arguments.size() << '\n';
        for (const fs::path &argument : arguments) {
            const std::u8string text = argument.u8string();
            record << std::string(text.begin(), text.end()) << '\n';
        }
        if (!record.flush())
            return 1;
    }
    std::error_code error;
    fs::rename(part, fs::path(self + ".args"), error);
    return error ? 1 : 0;
}
