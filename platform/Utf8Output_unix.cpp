#include "Utf8Output.h"

// Linux writes the bytes as they are already.
void useUtf8Output() {}

void useUtf8ErrorOutput() {}
