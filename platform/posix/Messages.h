// The thread's message queue, in which only timers put messages, and message boxes.
#pragma once

#include "platform/posix/ResourceConstants.h"
#include "platform/posix/Types.h"

using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR timer, DWORD time);

constexpr UINT WM_TIMER = 0x113;
constexpr UINT PM_NOREMOVE = 0;

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

/// Timers belong to the thread, never to a window. Gives the timer's number.
UINT_PTR SetTimer(HWND window, UINT_PTR timer, UINT milliseconds, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR timer);

BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT removal);
/// Does not wait: FALSE if no message is there.
BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageA(const MSG* message);

constexpr UINT MB_OK = 0;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_DEFBUTTON2 = 0x100;

/// Prints to standard error. A box with only OK does not wait; a question reads "y" or "n", and
/// takes its default button for an empty line and at the end of input.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
