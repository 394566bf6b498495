#pragma once

#include "platform/Win32.h"
#include "tests/support/Programs.h"

#include <functional>

/// One of the real plug-ins, loaded as a host loads it.
class CLibrary
{
public:
    explicit CLibrary(const std::string& name) : m_module(LoadLibraryA(PluginPath(name).c_str())) {}
    ~CLibrary() { FreeLibrary(m_module); }
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;

    /// The arguments must have the very types that the export takes.
    template <class... Arguments>
    int Call(const char* name, Arguments... arguments) const
    {
        auto* address = reinterpret_cast<void (*)()>(GetProcAddress(m_module, name));
        return reinterpret_cast<int (*)(Arguments...)>(address)(arguments...);
    }

    /// All that it exports: on Windows in the order of the ordinals, from 1; on Linux sorted.
    Strings GetExports() const;

private:
    HMODULE m_module;
};

/// What `action` writes to the debugger.
std::string TraceOf(const std::function<void()>& action);
