// grevmir_archive_lock_holder FOLDER MARKER: takes the turn on FOLDER that the archiver takes to
// write into it, creates MARKER once it holds it and keeps it until it is killed, as another
// archiver that writes there for long, or crashes while it writes.

#include "archiver/ArchiveLock.h"
#include "platform/CommandLine.h"

#include <chrono>
#include <fstream>
#include <thread>

using namespace grevmir;

int main(int argc, char **argv)
{
    const auto arguments = grevmir::commandLineArguments(argc, argv);
    if (arguments.size() != 2)
        return 2;
    grevmir::ArchiveLock lock;
    if (lock.take(arguments[0], std::chrono::hours(1)))
        return 1;
    std::ofstream(arguments[1]) << "held\n";
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}
