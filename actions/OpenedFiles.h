#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace grevmir {

// What becomes of the files that the program is asked to open, from its command line or a later
// start: a mail program's "open attachment", a file manager's double-click or "Öffnen mit".
// A save among others of its folder is shown there; a save alone in its folder (a mail program's
// temporary one) and an archive are offered to be brought into the open folder, as a drop is.
struct OpenedFiles
{
    // The save to select, in its folder as the folder lists it; empty where none is to show.
    std::filesystem::path shownSave;
    // A folder that was named itself, to open; empty where none was.
    std::filesystem::path shownFolder;
    // Saves and archives to offer, each once, in the order named.
    std::vector<std::filesystem::path> offered;
    // Why each of the others is left alone, a German line a file.
    QStringList refused;

    // Sorts files (absolute paths) for a window whose file list shows openFolder. Looks at the
    // disk: whether each file is there and what its folder holds.
    static OpenedFiles sort(const std::vector<std::filesystem::path> &files,
                            const std::filesystem::path &openFolder);

    // The question whether to bring offered into folder.
    static QString offerQuestion(const std::vector<std::filesystem::path> &offered,
                                 const std::filesystem::path &folder);
};

} // namespace grevmir
