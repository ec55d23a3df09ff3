// A library that someone could leave in a folder of saves under the name of one that the
// programs need. Loaded, it leaves a file in the current folder.

#include <fcntl.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void markLoaded()
{
    const int fd = ::open("planted-library-loaded", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

} // namespace
