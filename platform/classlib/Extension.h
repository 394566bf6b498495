// Libraries that extend the application, and the chain in which their resources are looked up.
#pragma once

#include "platform/Win32.h"

#include <string_view>

/// Each extension library has one, as a static object.
struct ExtensionModule
{
    HMODULE handle = nullptr;
};

/// For DllMain on attaching. False without a handle, or if the module is in use already.
bool InitExtensionModule(ExtensionModule& module, HMODULE handle);
/// For DllMain on detaching. Takes the library out of the resource chain and deletes its link.
void TermExtensionModule(ExtensionModule& module);

struct Resource
{
    HMODULE module = nullptr; ///< null if the resource was not found
    std::string_view bytes;   ///< valid while the module is loaded
};

/// Searches the chain, the library that joined last first.
Resource FindResourceInChain(WORD type, WORD id);

/// A library's place in the resource chain. Create it with `new`; the chain owns it from then on.
class CResourceLink
{
public:
    explicit CResourceLink(const ExtensionModule& module) noexcept;
    CResourceLink(const CResourceLink&) = delete;
    CResourceLink& operator=(const CResourceLink&) = delete;

private:
    friend void TermExtensionModule(ExtensionModule& module);
    friend Resource FindResourceInChain(WORD type, WORD id);
    ~CResourceLink() = default;

    HMODULE m_module;
    CResourceLink* m_next;
};
