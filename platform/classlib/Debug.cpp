/*
 * Formats a trace message in a fixed buffer and hands it to the debugger.
 */
#include "platform/classlib/Debug.h"

#include "platform/Win32.h"

#include <cstdarg>
#include <cstdio>

void Trace(const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Cuts longer text but still terminates it.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    OutputDebugStringA(text);
}
