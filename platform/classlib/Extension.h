// Libraries that extend the application, and the chain in which their resources are looked up.
#pragma once

#include "platform/Win32.h"

#include <string_view>

/// Each extension library has one, as a static object.
struct ExtensionModule
{
    const char* name;         ///< for the trace lines
    HMODULE handle = nullptr; ///< while it is attached
};

/// What an extension library's DllMain does. On attaching it writes a trace line and joins the
/// resource chain, and on detaching it writes one and leaves. FALSE, which fails the load, without
/// an instance or for a module that is attached already.
BOOL ExtensionDllMain(ExtensionModule& module, HINSTANCE instance, DWORD reason);

struct Resource
{
    HMODULE module = nullptr; ///< null if the resource was not found
    std::string_view bytes;   ///< valid while the module is loaded
};

/// Searches the chain, the library that joined last first.
Resource FindResourceInChain(WORD type, WORD id);
