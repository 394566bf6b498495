/*
 * Turns the calling thread's last error code into the system's message.
 */
#include "platform/SystemError.h"

#include "platform/Win32.h"

std::string LastErrorText()
{
    // Read first, before another call can change it.
    const DWORD code = GetLastError();
    LPSTR buffer = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, code,
                       LANG_USER_DEFAULT, reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    // If formatting fails, `buffer` is still null, which LocalFree() accepts.
    std::string text = length > 0 ? buffer : "";
    LocalFree(buffer);
    return text;
}
