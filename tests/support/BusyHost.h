/*
 * Lets a test act from inside a host's message pump: the callback runs before each message is
 * pumped, and a 10 ms timer with an empty handler keeps messages coming.
 */
#pragma once

#include "platform/classlib/Application.h"

#include <functional>

/// A host whose pump does something.
class CBusyHost : public CApplication
{
public:
    explicit CBusyHost(std::function<void()> onMessage)
        : CApplication("host"), m_onMessage(std::move(onMessage)),
          m_timer(SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) {}))
    {
    }
    ~CBusyHost() override { KillTimer(nullptr, m_timer); }

    bool PumpMessage() override
    {
        m_onMessage();
        return CApplication::PumpMessage();
    }

private:
    std::function<void()> m_onMessage;
    UINT_PTR m_timer;
};
