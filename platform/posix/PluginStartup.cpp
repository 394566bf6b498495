// Linked into each plug-in on Linux. RESOURCE_FILE names its compiled resource script, if it has one.
#include "platform/posix/Libraries.h"

#ifdef RESOURCE_FILE
#define INCLUDE_RESOURCES ".incbin \"" RESOURCE_FILE "\"\n"
#else
#define INCLUDE_RESOURCES ""
#endif

asm(".pushsection .rodata\n"
    ".balign 4\n"
    "kResources:\n" INCLUDE_RESOURCES "kResourcesEnd:\n"
    ".balign 4\n"
    "kResourcesSize: .long kResourcesEnd - kResources\n"
    ".popsection");

extern "C"
{
    [[gnu::visibility("hidden")]] extern const char kResources[];
    [[gnu::visibility("hidden")]] extern const DWORD kResourcesSize;
    BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
}

namespace
{

posix::CPluginRegistration g_registration(DllMain, {kResources, kResourcesSize});

} // namespace
