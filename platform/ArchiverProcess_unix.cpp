#include "ArchiverProcess.h"

void ArchiverProcess::useUtf8ErrorOutput()
{
    // The messages' bytes pass unchanged.
}
