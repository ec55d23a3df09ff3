#pragma once

// How the archiver's messages leave it.
class ArchiverProcess
{
public:
    // Makes the error output carry the UTF-8 bytes of the messages and a console show them.
    static void useUtf8ErrorOutput();
};
