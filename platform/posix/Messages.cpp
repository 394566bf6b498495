#include "platform/posix/Messages.h"

#include "platform/Console.h"

#include <chrono>
#include <map>
#include <strings.h>

namespace
{

using Clock = std::chrono::steady_clock;

struct Timer
{
    TIMERPROC procedure;
    std::chrono::milliseconds period;
    Clock::time_point due;
};

thread_local std::map<UINT_PTR, Timer> g_timers;
thread_local UINT_PTR g_lastTimer = 0;

int AskYesOrNo(int byDefault)
{
    for (;;)
    {
        const std::string answer =
            console::Ask(byDefault == IDYES ? "Yes or no? [Y/n] " : "Yes or no? [y/N] ").value_or("");
        const auto is = [&](const char* word) { return strcasecmp(answer.c_str(), word) == 0; };
        if (answer.empty())
            return byDefault;
        if (is("y") || is("yes"))
            return IDYES;
        if (is("n") || is("no"))
            return IDNO;
    }
}

} // namespace

UINT_PTR SetTimer(HWND /*window*/, UINT_PTR /*timer*/, UINT milliseconds, TIMERPROC procedure)
{
    const std::chrono::milliseconds period(milliseconds);
    g_timers[++g_lastTimer] = {procedure, period, Clock::now() + period};
    return g_lastTimer;
}

BOOL KillTimer(HWND /*window*/, UINT_PTR timer)
{
    return g_timers.erase(timer) != 0;
}

BOOL PeekMessageA(MSG* message, HWND /*window*/, UINT /*first*/, UINT /*last*/, UINT /*removal*/)
{
    for (const auto& [number, timer] : g_timers)
    {
        if (timer.due <= Clock::now())
        {
            *message = {nullptr, WM_TIMER, number, reinterpret_cast<LPARAM>(timer.procedure)};
            return TRUE;
        }
    }
    return FALSE;
}

BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last)
{
    if (!PeekMessageA(message, window, first, last, PM_NOREMOVE))
        return FALSE;
    Timer& timer = g_timers.at(message->wParam);
    timer.due = Clock::now() + timer.period;
    return TRUE;
}

BOOL TranslateMessage(const MSG* /*message*/)
{
    return FALSE; // there are no key messages
}

LRESULT DispatchMessageA(const MSG* message)
{
    reinterpret_cast<TIMERPROC>(message->lParam)(message->hwnd, message->message, message->wParam, 0);
    return 0;
}

int MessageBoxA(HWND /*owner*/, LPCSTR text, LPCSTR caption, UINT type)
{
    console::Print(std::string("\n=== ") + caption + " ===\n" + text + "\n===\n");
    if (!(type & MB_YESNO))
        return IDOK;
    return AskYesOrNo(type & MB_DEFBUTTON2 ? IDNO : IDYES);
}
