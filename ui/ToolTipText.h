#pragma once

#include <QString>

// A tooltip takes a text that looks like markup for rich text; file names and what a save holds
// are plain text, "<b>" and all.
namespace ToolTipText {

// text as a tooltip shows it literally, each line on its own and none wrapped.
QString plain(const QString &text);

} // namespace ToolTipText
