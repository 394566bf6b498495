#include "platform/posix/Errors.h"

#include "platform/Console.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

thread_local DWORD g_lastError = 0;
thread_local std::string g_lastErrorText;

} // namespace

BOOL posix::Fail(int code, const char* text)
{
    g_lastError = code;
    g_lastErrorText = text;
    return FALSE;
}

DWORD GetLastError()
{
    return g_lastError;
}

DWORD FormatMessageA(DWORD /*flags*/, const void* /*source*/, DWORD code, DWORD /*language*/, LPSTR buffer,
                     DWORD /*size*/, void* /*arguments*/)
{
    const bool hasOwnText = code == g_lastError && !g_lastErrorText.empty();
    const std::string text = (hasOwnText ? g_lastErrorText : std::strerror(static_cast<int>(code))) + "\r\n";
    char* copy = strdup(text.c_str());
    *reinterpret_cast<char**>(buffer) = copy;
    return copy ? static_cast<DWORD>(text.size()) : 0;
}

void* LocalFree(void* memory)
{
    std::free(memory);
    return nullptr;
}

void OutputDebugStringA(LPCSTR text)
{
    if (std::getenv("PLUGIN_TRACE"))
        console::Print(text);
}
