#include "platform/classlib/Window.h"

#include "platform/classlib/Application.h"
#include "platform/classlib/Debug.h"

std::string CWindow::GetText() const
{
    std::string text(Send(WM_GETTEXTLENGTH) + 1, '\0');
    text.resize(Send(WM_GETTEXT, text.size(), text.data()));
    return text;
}

void CWindow::SetText(const std::string& text)
{
    Send(WM_SETTEXT, 0, text.c_str());
}

int CWindow::ShowMessage(const char* text, UINT type) const
{
    return MessageBoxA(m_hWnd, text, CApplication::Current().GetName().c_str(), type);
}

int CWindow::Send(UINT message, WPARAM wParam, const void* lParam) const
{
    ASSERT(m_hWnd);
    return static_cast<int>(SendMessageA(m_hWnd, message, wParam, reinterpret_cast<LPARAM>(lParam)));
}

std::string CListBox::GetItem(int index) const
{
    const int length = Send(LB_GETTEXTLEN, index);
    if (length < 0)
        return {};
    std::string text(length + 1, '\0');
    text.resize(Send(LB_GETTEXT, index, text.data()));
    return text;
}
