/*
 * Turns the program's arguments into flags, a map table path and a list of saves, and supplies the
 * texts about its use. One pass from left to right fills the options, and the first bad argument
 * ends it with the error set. What was parsed before stays in the object, so a caller has to look
 * at error() first.
 */
#include "savinfo/SavinfoOptions.h"

#include "platform/CommandLine.h"

namespace grevmir {

SavinfoOptions SavinfoOptions::parse(const std::vector<std::filesystem::path> &arguments)
{
    SavinfoOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The text only serves to recognise options and to word the error; files are kept as the
        // paths that were passed in.
        const std::string argument = argumentText(arguments[i]);
        // A save called "-x.sav" can still be named after "--".
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            options.m_saveFiles.push_back(arguments[i]);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.m_help = true;
        } else if (argument == "--version") {
            options.m_version = true;
        } else if (argument == "--json") {
            options.m_json = true;
        } else if (argument == "--maps") {
            // The next argument is taken as the file whatever it looks like, so "--maps --json"
            // names a file "--json". Given twice, the last one counts.
            if (i + 1 == arguments.size()) {
                options.m_error = "--maps braucht eine Datei";
                return options;
            }
            options.m_mapsFile = arguments[++i];
        } else {
            // A lone "-" ends up here too.
            options.m_error = "unbekannte Option " + argument;
            return options;
        }
    }
    // Help and version need no save, but a bad option beside them is still an error.
    if (!options.m_help && !options.m_version && options.m_saveFiles.empty())
        options.m_error = "keine Spielstand-Datei angegeben";
    return options;
}

std::string SavinfoOptions::usage()
{
    return "Aufruf: grevmir-savinfo [--json] [--maps DATEI] [--] SPIELSTAND...";
}

std::string SavinfoOptions::helpText()
{
    return usage() + "\n"
                     "       grevmir-savinfo --help | --version\n"
                     "Zeigt, was jeder genannte Spielstand enthält, wie das Fenster des "
                     "Programms.\n"
                     "\n"
                     "  --json        als JSON (Format 2) statt als Text\n"
                     "  --maps DATEI  die Kartentabelle DATEI statt der Maps.txt des Programms\n"
                     "  --            alles Folgende sind Spielstände, auch was mit - "
                     "beginnt\n"
                     "  -h, --help    diese Hilfe zeigen\n"
                     "  --version     Name und Version des Programms zeigen\n"
                     "\n"
                     "Rückgabewert: 0, wenn jeder Spielstand gelesen wurde, 1, wenn einer nicht\n"
                     "gelesen werden konnte, 2 bei falschem Aufruf.\n";
}

std::string SavinfoOptions::versionText()
{
    // Joined as adjacent literals, so GREVMIR_VERSION must be a string literal.
    return "grevmir-savinfo " GREVMIR_VERSION;
}

} // namespace grevmir
