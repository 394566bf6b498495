#pragma once

#include "platform/classlib/Dialog.h"

/// The shell's folder browser, as a modal dialog. A derived class may override the three hooks.
class CFolderDialog : public CCommonDialog
{
public:
    /// `title` is not copied and must outlive the dialog. An `initialFolder` that is null, or too
    /// long for the shell, selects nothing. `flags` are BIF_ values.
    CFolderDialog(const char* title, const char* initialFolder, CWindow* parent, UINT flags);

    const RuntimeClass& GetRuntimeClass() const override;

    /// IDOK; IDCANCEL for a choice that has no path; -1 if the user cancelled.
    int DoModal() override;
    /// Empty unless DoModal() gave IDOK.
    const char* GetFolderPath() const { return m_szFolderPath; }

    /// Only from within a hook.
    void SetSelection(const char* path);

    static int WINAPI BrowseCallbackProc(HWND window, UINT notification, LPARAM data, LPARAM self);

protected:
    const MessageMap& GetMessageMap() const override;

    virtual void OnInitialized();
    /// For a typed name that is no folder. 0 lets the browser close.
    virtual int OnValidateFailed(const char* text);
    virtual void OnSelChanged(LPCITEMIDLIST /*item*/) {}

private:
    BROWSEINFOA m_bi = {};
    char m_szFolderPath[MAX_PATH] = {};
    char m_szInitialFolder[MAX_PATH] = {};
    char m_szDisplayName[MAX_PATH] = {};
    HWND m_hBrowseWnd = nullptr; // only while a notification is being handled
};
