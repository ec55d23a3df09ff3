#pragma once

#include <filesystem>
#include <vector>

// What the archiver takes from the system when it starts, and how its messages leave it.
class ArchiverProcess
{
public:
    // The arguments without the program name, each as the system handed it over (on Windows in
    // full Unicode, not squeezed through the ANSI code page).
    static std::vector<std::filesystem::path> arguments(int argc, char **argv);

    // Makes the error output carry the UTF-8 bytes of the messages and a console show them.
    static void useUtf8ErrorOutput();
};
