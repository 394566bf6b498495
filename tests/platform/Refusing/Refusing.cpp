// A plug-in whose entry point refuses to be loaded.
#include "platform/Win32.h"
#include "platform/classlib/Debug.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID /*reserved*/)
{
    Trace("reason %u\n", static_cast<unsigned>(reason));
    return FALSE;
}

extern "C" int GetType()
{
    return 4;
}
