/*
 * Loads Qt's German texts from the program's resources and installs them.
 */
#include "app/QtGermanTexts.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace grevmir {

bool QtGermanTexts::install(QCoreApplication &app)
{
    // Owned by app: installTranslator takes no ownership, and the translator must outlive this
    // call.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/grevmir/translations/qtbase_de.qm")) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace grevmir
