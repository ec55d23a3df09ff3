#include "ui/ToolTipText.h"

namespace grevmir {

namespace ToolTipText {

QString plain(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Rich text whatever the text looks like, so the tooltip never guesses; escaped, so no tag
    // in it is markup and no image in it is loaded.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace ToolTipText

} // namespace grevmir
