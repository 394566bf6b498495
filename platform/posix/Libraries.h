// Loading libraries, calling their DllMain, and finding their resources.
#pragma once

#include "platform/posix/Types.h"

#include <string_view>

using HMODULE = struct Module*;
using HINSTANCE = HMODULE;
using HRSRC = const struct ResourceHeader*;
using HGLOBAL = const void*;
using FARPROC = INT_PTR (*)();

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;

HMODULE LoadLibraryA(LPCSTR path);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
/// Of the program only: `module` must be null.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

/// Resources are known by number only.
inline LPCSTR MAKEINTRESOURCEA(WORD number)
{
    return reinterpret_cast<LPCSTR>(UINT_PTR{number});
}
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL data);

namespace posix
{

/// A static object of this class tells the layer what Windows reads from a DLL's headers.
class CPluginRegistration
{
public:
    using EntryPoint = BOOL (*)(HINSTANCE, DWORD, LPVOID);

    /// `resources` is the content of a .res file, aligned to 4 bytes.
    CPluginRegistration(EntryPoint entryPoint, std::string_view resources);
    /// Detaches a plug-in that is still loaded when the process ends.
    ~CPluginRegistration();
    CPluginRegistration(const CPluginRegistration&) = delete;
    CPluginRegistration& operator=(const CPluginRegistration&) = delete;

    /// Null for a library that is no plug-in.
    static CPluginRegistration* Of(HMODULE module);

    /// Counts a load; the first calls DllMain, which may refuse.
    bool AddLoad();
    void RemoveLoad();
    std::string_view GetResources() const { return m_resources; }

private:
    EntryPoint m_entryPoint;
    std::string_view m_resources;
    HMODULE m_module = nullptr;
    int m_loads = 0;
};

} // namespace posix
