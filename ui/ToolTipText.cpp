/*
 * Turns plain text into rich text with its markup characters escaped.
 */
#include "ToolTipText.h"

#include <QTextDocument>

namespace ToolTipText {

QString plain(const QString &text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

} // namespace ToolTipText
