// The last error and debug output. Error codes are errno values.
#pragma once

#include "platform/posix/Types.h"

constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x100;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;
constexpr DWORD LANG_USER_DEFAULT = 0x400;

DWORD GetLastError();

/// Always allocates: `buffer` is the address of a pointer, to be released with LocalFree().
DWORD FormatMessageA(DWORD flags, const void* source, DWORD code, DWORD language, LPSTR buffer, DWORD size,
                     void* arguments);
void* LocalFree(void* memory);

/// Writes to standard error when PLUGIN_TRACE is set.
void OutputDebugStringA(LPCSTR text);

namespace posix
{

/// Sets the last error and gives FALSE. A `text` replaces the code's usual one.
BOOL Fail(int code, const char* text = "");

} // namespace posix
