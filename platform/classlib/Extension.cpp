#include "platform/classlib/Extension.h"

#include <utility>

namespace
{

CResourceLink* g_chain = nullptr;

} // namespace

bool InitExtensionModule(ExtensionModule& module, HMODULE handle)
{
    if (!handle || module.handle)
        return false;
    module.handle = handle;
    return true;
}

void TermExtensionModule(ExtensionModule& module)
{
    for (CResourceLink** link = &g_chain; *link;)
    {
        if ((*link)->m_module == module.handle)
            delete std::exchange(*link, (*link)->m_next);
        else
            link = &(*link)->m_next;
    }
    module.handle = nullptr;
}

Resource FindResourceInChain(WORD type, WORD id)
{
    for (const CResourceLink* link = g_chain; link; link = link->m_next)
    {
        HMODULE module = link->m_module;
        if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(type)))
        {
            const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
            return {module, {data, SizeofResource(module, found)}};
        }
    }
    return {};
}

CResourceLink::CResourceLink(const ExtensionModule& module) noexcept
    : m_module(module.handle), m_next(g_chain)
{
    g_chain = this;
}
