#pragma once

namespace grevmir {

// Standard output carries UTF-8 bytes exactly as written, the same on every platform: a
// console that shows it decodes UTF-8, and no line end is rewritten on the way to a file.
void useUtf8Output();

// The same for the error output, which carries the archiver's messages.
void useUtf8ErrorOutput();

} // namespace grevmir
