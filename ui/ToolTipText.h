#pragma once

#include <QString>

namespace grevmir {

// A tooltip takes a text that looks like markup for rich text; file names, what a save holds and
// the archiver's and the system's messages are plain text, "<b>" and all. Every tooltip of the
// program goes through here.
namespace ToolTipText {

// text as a tooltip shows it literally: each line on its own, none wrapped, every blank kept;
// empty for an empty text, which shows no tooltip.
QString plain(const QString &text);

} // namespace ToolTipText

} // namespace grevmir
