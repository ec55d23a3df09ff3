// A library in mapi32.dll's place that has no MAPISendMailW, as an old or broken one.
#include <windows.h>

extern "C" __declspec(dllexport) ULONG WINAPI MAPISendMail()
{
    return 0;
}
