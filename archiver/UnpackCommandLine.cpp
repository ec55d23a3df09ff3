/*
 * Sorts the arguments of grevmir-unpack into flags and paths, and holds its German help texts.
 * parse goes through the arguments once and returns at the first unknown option; after the loop it
 * checks that exactly two paths were given, the archive first and the folder second. Bad usage
 * ends up in m_error with both paths left empty, so a caller has to look at error() before it uses
 * them.
 */
#include "archiver/UnpackCommandLine.h"

#include "platform/CommandLine.h"

namespace grevmir {

UnpackCommandLine UnpackCommandLine::parse(const std::vector<std::filesystem::path> &arguments)
{
    UnpackCommandLine options;
    std::vector<std::filesystem::path> paths;
    bool optionsEnded = false;
    for (const std::filesystem::path &argument : arguments) {
        // The text serves to recognize options; what is stored is the path itself, so a file name
        // does not depend on this conversion.
        const std::string text = argumentText(argument);
        // An archive called "-x.zip" can still be named after "--".
        if (optionsEnded || text.empty() || text[0] != '-') {
            paths.push_back(argument);
        } else if (text == "--") {
            optionsEnded = true;
        } else if (text == "--help" || text == "-h") {
            options.m_help = true;
        } else if (text == "--version") {
            options.m_version = true;
        } else if (text == "--watch-input") {
            options.m_watchInput = true;
        } else {
            // A lone "-" lands here too. Flags set by earlier arguments stay set beside the error:
            // "--help --foo" yields both.
            options.m_error = "unbekannte Option " + text;
            return options;
        }
    }
    // Help and version need no paths, so their number is not checked, and archive and folder stay
    // empty even if some were given.
    if (options.m_help || options.m_version)
        return options;
    if (paths.size() != 2) {
        options.m_error = paths.size() < 2 ? "Archiv und Ordner angeben" : "zu viele Argumente";
        return options;
    }
    options.m_archive = paths[0];
    options.m_folder = paths[1];
    return options;
}

std::string UnpackCommandLine::usage()
{
    return "Aufruf: grevmir-unpack [--watch-input] [--] ARCHIV ORDNER";
}

std::string UnpackCommandLine::helpText()
{
    return usage() + "\n"
                     "       grevmir-unpack --help | --version\n"
                     "Packt die Spielstände (.sav) des ZIP-Archivs ARCHIV in den ORDNER aus, ohne\n"
                     "eine Datei zu ersetzen, und meldet auf der Standardausgabe, was aus jedem\n"
                     "wurde (Felder mit NUL beendet).\n"
                     "\n"
                     "  --watch-input  aufhören, sobald die Standardeingabe endet\n"
                     "  --             alles Folgende sind Archiv und Ordner, auch was mit -\n"
                     "                 beginnt\n"
                     "  -h, --help     diese Hilfe zeigen\n"
                     "  --version      Name und Version des Programms zeigen\n"
                     "\n"
                     "Rückgabewert: 0, wenn der Bericht ganz geschrieben wurde, 1, wenn nicht,\n"
                     "2 bei falschem Aufruf.\n";
}

std::string UnpackCommandLine::versionText()
{
    // The literals are joined at compile time, so GREVMIR_VERSION has to be a string literal.
    return "grevmir-unpack " GREVMIR_VERSION;
}

} // namespace grevmir
