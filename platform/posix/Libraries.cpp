#include "platform/posix/Libraries.h"

#include "platform/posix/Errors.h"

#include <algorithm>
#include <cerrno>
#include <dlfcn.h>
#include <map>
#include <unistd.h>

using posix::CPluginRegistration;

// The start of a .res file's entry whose type and name are numbers.
struct ResourceHeader
{
    DWORD dataSize;
    DWORD headerSize;
    WORD typeMark;
    WORD type;
    WORD nameMark;
    WORD name;
};

namespace
{

std::map<HMODULE, CPluginRegistration*> g_plugins;

} // namespace

CPluginRegistration::CPluginRegistration(EntryPoint entryPoint, std::string_view resources)
    : m_entryPoint(entryPoint), m_resources(resources)
{
    // The handle of the library that holds this object; whoever is loading it keeps it valid.
    Dl_info library = {};
    dladdr(this, &library);
    m_module = static_cast<HMODULE>(dlopen(library.dli_fname, RTLD_NOW | RTLD_NOLOAD));
    if (m_module)
        dlclose(m_module);
    g_plugins[m_module] = this;
}

CPluginRegistration::~CPluginRegistration()
{
    while (m_loads > 0)
        RemoveLoad();
    g_plugins.erase(m_module);
}

CPluginRegistration* CPluginRegistration::Of(HMODULE module)
{
    const auto found = g_plugins.find(module);
    return found == g_plugins.end() ? nullptr : found->second;
}

bool CPluginRegistration::AddLoad()
{
    return ++m_loads > 1 || m_entryPoint(m_module, DLL_PROCESS_ATTACH, nullptr);
}

void CPluginRegistration::RemoveLoad()
{
    if (--m_loads == 0)
        m_entryPoint(m_module, DLL_PROCESS_DETACH, nullptr);
}

HMODULE LoadLibraryA(LPCSTR path)
{
    auto* module = static_cast<HMODULE>(dlopen(path, RTLD_NOW | RTLD_LOCAL));
    if (!module)
    {
        posix::Fail(ELIBACC, dlerror());
        return nullptr;
    }

    CPluginRegistration* plugin = CPluginRegistration::Of(module);
    if (plugin && !plugin->AddLoad())
    {
        FreeLibrary(module); // as on Windows, a library that refuses is still told to detach
        posix::Fail(ELIBACC, "The library's DllMain refused to load it");
        return nullptr;
    }
    return module;
}

BOOL FreeLibrary(HMODULE module)
{
    if (CPluginRegistration* plugin = CPluginRegistration::Of(module))
        plugin->RemoveLoad();
    return dlclose(module) == 0;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    return reinterpret_cast<FARPROC>(dlsym(module, name));
}

DWORD GetModuleFileNameA(HMODULE /*module*/, LPSTR buffer, DWORD size)
{
    const ssize_t length = readlink("/proc/self/exe", buffer, size);
    if (length < 0)
        return posix::Fail(errno);
    buffer[std::min<std::size_t>(length, size - 1)] = '\0';
    return static_cast<DWORD>(length);
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type)
{
    constexpr WORD kIsNumber = 0xFFFF;
    const CPluginRegistration* plugin = CPluginRegistration::Of(module);
    const std::string_view resources = plugin ? plugin->GetResources() : std::string_view();

    for (std::size_t offset = 0; offset + sizeof(ResourceHeader) <= resources.size();)
    {
        const auto* entry = reinterpret_cast<HRSRC>(resources.data() + offset);
        if (entry->typeMark == kIsNumber && MAKEINTRESOURCEA(entry->type) == type &&
            entry->nameMark == kIsNumber && MAKEINTRESOURCEA(entry->name) == name)
            return entry;
        offset += (entry->headerSize + entry->dataSize + 3) & ~DWORD{3};
    }
    return nullptr;
}

DWORD SizeofResource(HMODULE /*module*/, HRSRC resource)
{
    return resource->dataSize;
}

HGLOBAL LoadResource(HMODULE /*module*/, HRSRC resource)
{
    return reinterpret_cast<const char*>(resource) + resource->headerSize;
}

const void* LockResource(HGLOBAL data)
{
    return data;
}
