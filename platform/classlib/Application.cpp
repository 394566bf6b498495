/*
 * Keeps track of the current application object and gives it message boxes and a message pump.
 */
#include "platform/classlib/Application.h"

#include <utility>

namespace
{

CApplication* g_current = nullptr;
// Its constructor makes it current, so Current() has an object before the host creates one.
CApplication g_standIn("");

} // namespace

CApplication::CApplication(std::string name)
    : m_name(std::move(name)), m_previous(std::exchange(g_current, this))
{
}

CApplication::~CApplication()
{
    // Correct only if applications are destroyed in the reverse order of their creation.
    g_current = m_previous;
}

CApplication& CApplication::Current()
{
    return *g_current;
}

int CApplication::ShowMessage(const char* text, UINT type) const
{
    return MessageBoxA(GetActiveWindow(), text, m_name.c_str(), type);
}

bool CApplication::PumpMessage()
{
    MSG message = {};
    // 0 means WM_QUIT and -1 an error; both end the pump.
    if (GetMessageA(&message, nullptr, 0, 0) <= 0)
        return false;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return true;
}
