#include "platform/classlib/Extension.h"

#include "platform/classlib/Debug.h"

#include <new>
#include <utility>

namespace
{

struct Link
{
    HMODULE module;
    Link* next;
};

Link* g_chain = nullptr;

bool Attach(ExtensionModule& module, HMODULE handle)
{
    if (!handle || module.handle)
        return false;
    module.handle = handle;
    // Without memory for its link the library still loads; only its resources are not found.
    if (Link* link = new (std::nothrow) Link{handle, g_chain})
        g_chain = link;
    return true;
}

void Detach(ExtensionModule& module)
{
    Link** link = &g_chain;
    while (*link && (*link)->module != module.handle)
        link = &(*link)->next;
    if (*link)
        delete std::exchange(*link, (*link)->next);
    module.handle = nullptr;
}

} // namespace

BOOL ExtensionDllMain(ExtensionModule& module, HINSTANCE instance, DWORD reason)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        Trace("%s Initializing!\n", module.name);
        return Attach(module, instance);
    }
    if (reason == DLL_PROCESS_DETACH)
    {
        Trace("%s Terminating!\n", module.name);
        Detach(module);
    }
    return TRUE;
}

Resource FindResourceInChain(WORD type, WORD id)
{
    for (const Link* link = g_chain; link; link = link->next)
    {
        HMODULE module = link->module;
        if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(type)))
        {
            const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
            return {module, {data, SizeofResource(module, found)}};
        }
    }
    return {};
}
