/*
 * Makes chosen allocations fail by redirecting the C++ runtime's imported malloc() to a function
 * that asks MustAllocationFail() first.
 */
#include "tests/support/Memory.h"

#include "platform/Win32.h"

#include <gtest/gtest.h>

namespace
{

void* Allocate(std::size_t size)
{
    // This malloc() goes through this module's own import, which is not replaced, so the call does
    // not come back here.
    return MustAllocationFail(size) ? nullptr : std::malloc(size);
}

} // namespace

// All libraries use the C++ runtime's operator new, so it is that library's malloc() that we replace.
void InterceptAllocations()
{
    auto* runtime = reinterpret_cast<char*>(GetModuleHandleA("libstdc++-6.dll"));
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(runtime + reinterpret_cast<IMAGE_DOS_HEADER*>(runtime)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    auto* imports = reinterpret_cast<void**>(runtime + table.VirtualAddress);

    DWORD protection = 0;
    // The import table may be read-only, and must be made writable before its entries are
    // exchanged. Each entry is compared by address, so only those that point to msvcrt's malloc()
    // change.
    ASSERT_TRUE(VirtualProtect(imports, table.Size, PAGE_READWRITE, &protection));
    std::replace(imports, imports + table.Size / sizeof(void*),
                 reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), "malloc")),
                 reinterpret_cast<void*>(Allocate));
}
