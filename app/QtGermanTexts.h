#pragma once

class QCoreApplication;

namespace grevmir {

// Qt's own texts (the text fields' context menu, the standard buttons, the file dialogs) in
// German, whatever the system's language: the program speaks German throughout. The translation
// is built into the program, so no file needs to lie beside it.
class QtGermanTexts
{
public:
    // Installs the translation into app; false when it cannot be loaded.
    static bool install(QCoreApplication &app);
};

} // namespace grevmir
