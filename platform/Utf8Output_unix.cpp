#include "platform/Utf8Output.h"

namespace grevmir {

// Linux writes the bytes as they are already.
void useUtf8Output() {}

void useUtf8ErrorOutput() {}

} // namespace grevmir
