/*
 * Detects consoles, reads input bytewise and turns Ctrl-C into a flag. The first Ctrl-C sets the
 * caller's flag and cancels a pending read; the second ends the process. OnInterrupt runs on a
 * thread of its own, so g_interrupted is atomic.
 */
#include "platform/Console.h"

#include "platform/Win32.h"

#include <atomic>

namespace
{

volatile bool* g_interruptFlag = nullptr;
std::atomic<bool> g_interrupted = false;

BOOL WINAPI OnInterrupt(DWORD event)
{
    if (event != CTRL_C_EVENT)
        return FALSE;
    *g_interruptFlag = true;
    if (g_interrupted.exchange(true))
        TerminateProcess(GetCurrentProcess(), CONTROL_C_EXIT);
    CancelIoEx(GetStdHandle(STD_INPUT_HANDLE), nullptr);
    return TRUE;
}

bool IsConsole(DWORD standardHandle)
{
    DWORD mode = 0;
    // Fails for files and pipes, which have no console mode.
    return GetConsoleMode(GetStdHandle(standardHandle), &mode);
}

} // namespace

bool console::IsTerminal()
{
    return IsConsole(STD_ERROR_HANDLE);
}

void console::CatchInterrupt(volatile bool* flag)
{
    // Must precede the registration, as OnInterrupt writes through this pointer unchecked.
    g_interruptFlag = flag;
    SetConsoleCtrlHandler(OnInterrupt, TRUE);
    SetConsoleCtrlHandler(nullptr, FALSE); // in case our parent had switched Ctrl-C off
}

std::optional<char> console::detail::ReadByte()
{
    char byte = 0;
    DWORD count = 0;
    if (g_interrupted || !ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &count, nullptr) || count == 0)
        return std::nullopt;
    return byte;
}

bool console::detail::IsInputTerminal()
{
    return IsConsole(STD_INPUT_HANDLE);
}
