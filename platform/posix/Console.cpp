#include "platform/Console.h"

#include <atomic>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace
{

volatile bool* g_interruptFlag = nullptr;
std::atomic<bool> g_interrupted = false;

void OnInterrupt(int signal)
{
    *g_interruptFlag = true;
    if (!g_interrupted.exchange(true))
        return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

bool console::IsTerminal()
{
    return isatty(STDERR_FILENO) != 0;
}

void console::CatchInterrupt(volatile bool* flag)
{
    g_interruptFlag = flag;
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESTART; // a write must not fail because of it
    sigaction(SIGINT, &action, nullptr);
}

std::optional<char> console::detail::ReadByte()
{
    // The signal may go to another thread, or come just before the wait: hence the time-out.
    constexpr int kRecheckMs = 100;
    pollfd input = {STDIN_FILENO, POLLIN, 0};
    while (!g_interrupted)
    {
        if (poll(&input, 1, kRecheckMs) <= 0)
            continue;
        char byte = 0;
        return read(STDIN_FILENO, &byte, 1) == 1 ? std::optional(byte) : std::nullopt;
    }
    return std::nullopt;
}

bool console::detail::IsInputTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}
