/*
 * Builds the drive list's captions: "c:" with label "DATA" becomes "c: [DATA]".
 */
#include "ui/system/Volumes.h"

namespace grevmir {

QString Volumes::withLabel(const QString &text, const QString &label)
{
    return label.isEmpty() ? text : text + QStringLiteral(" [") + label + QLatin1Char(']');
}

} // namespace grevmir
