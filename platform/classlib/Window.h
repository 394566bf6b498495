// Wrappers of windows and controls. A wrapper owns no window: it is attached to one while that exists.
#pragma once

#include "platform/Win32.h"

#include <string>

class CWindow
{
public:
    CWindow() = default;
    virtual ~CWindow() = default;
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;

    /// Null while it is not attached.
    HWND GetHandle() const { return m_hWnd; }
    /// Null for no window.
    static HWND HandleOf(const CWindow* window) { return window ? window->m_hWnd : nullptr; }
    /// Null detaches.
    void Attach(HWND window) { m_hWnd = window; }

    std::string GetText() const;
    void SetText(const std::string& text);

    /// A message box that this window owns, with the application's name as its caption.
    int ShowMessage(const char* text, UINT type) const;

protected:
    int Send(UINT message, WPARAM wParam = 0, const void* lParam = nullptr) const;

private:
    HWND m_hWnd = nullptr;
};

class CEdit : public CWindow
{
};

class CButton : public CWindow
{
public:
    bool IsChecked() const { return Send(BM_GETCHECK) != 0; }
    void SetChecked(bool checked) { Send(BM_SETCHECK, checked); }
};

class CListBox : public CWindow
{
public:
    int GetCount() const { return Send(LB_GETCOUNT); }
    std::string GetItem(int index) const;
    void AddItem(const std::string& text) { Send(LB_ADDSTRING, 0, text.c_str()); }
    void DeleteItem(int index) { Send(LB_DELETESTRING, index); }
    /// -1 for none.
    int GetSelection() const { return Send(LB_GETCURSEL); }
};

class CComboBox : public CWindow
{
public:
    /// By its whole text, in any case; -1 if there is none.
    int FindItem(const std::string& text) const { return Send(CB_FINDSTRINGEXACT, -1, text.c_str()); }
    void Select(int index) { Send(CB_SETCURSEL, index); }
};
