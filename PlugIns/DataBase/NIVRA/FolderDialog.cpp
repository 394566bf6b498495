/*
 * Wraps the shell's folder browser in a modal dialog class. DoModal hands the shell a structure
 * that carries this object's address; the shell passes it back to the static callback, which
 * forwards notifications to the virtual hooks. While a hook runs, the browser's window is held in
 * a member, and SetSelection sends its message there. The chosen item is turned into a path in a
 * member buffer before its list is freed.
 */
#include "PlugIns/DataBase/NIVRA/FolderDialog.h"

#include "platform/ExactNames.h"
#include "platform/classlib/Application.h"
#include "platform/classlib/Debug.h"

#include <string_view>
#include <utility>

namespace
{

// The shell allocates the item list, so it must go back to the shell's own allocator, which is
// reference-counted and released in turn.
void FreeItemList(LPITEMIDLIST item)
{
    IMalloc* allocator = nullptr;
    if (SUCCEEDED(SHGetMalloc(&allocator)))
    {
        allocator->Free(item);
        allocator->Release();
    }
}

} // namespace

// string_view::copy writes no terminator; the zeroed buffer and the limit below MAX_PATH leave
// one. `m_bi` points into this object, so a copy of the dialog would still refer to the first one.
CFolderDialog::CFolderDialog(const char* title, const char* initialFolder, CWindow* parent, UINT flags)
    : CCommonDialog(parent)
{
    // All or nothing: a path that is cut short may be another folder's.
    if (const std::string_view folder = initialFolder ? initialFolder : ""; folder.size() < MAX_PATH)
        folder.copy(m_szInitialFolder, folder.size());

    m_bi.hwndOwner = HandleOf(parent);
    m_bi.pszDisplayName = m_szDisplayName;
    m_bi.lpszTitle = title;
    m_bi.ulFlags = flags;
    m_bi.lpfn = BrowseCallbackProc;
    m_bi.lParam = reinterpret_cast<LPARAM>(this);
}

const RuntimeClass& CFolderDialog::GetRuntimeClass() const
{
    // The qualified call bypasses virtual dispatch; a plain GetRuntimeClass() would come back to
    // this function.
    static const RuntimeClass kClass = {"CFolderDialog", &this->CCommonDialog::GetRuntimeClass()};
    return kClass;
}

const MessageMap& CFolderDialog::GetMessageMap() const
{
    static const MessageMap kMap = {&this->CCommonDialog::GetMessageMap(), {}};
    return kMap;
}

int CFolderDialog::DoModal()
{
    ASSERT(IsKindOf(CFolderDialog::GetRuntimeClass()));
    ASSERT(m_bi.lpfn);

    // Replaces the owner set by the constructor. FinishModal() must follow on each path, including
    // a cancelled one.
    m_bi.hwndOwner = PrepareModal();
    int result = -1;
    if (LPITEMIDLIST item = SHBrowseForFolderA(&m_bi))
    {
        result = GetExactFolderPath(item, m_szFolderPath) ? IDOK : IDCANCEL;
        FreeItemList(item);
    }
    FinishModal();
    return result;
}

void CFolderDialog::SetSelection(const char* path)
{
    ASSERT(m_hBrowseWnd);
    // TRUE tells the browser that the last argument is a path string and not an item list.
    SendMessageA(m_hBrowseWnd, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path));
}

int CFolderDialog::BrowseCallbackProc(HWND window, UINT notification, LPARAM data, LPARAM self)
{
    auto* dialog = reinterpret_cast<CFolderDialog*>(self);
    // Notifications nest: selecting a folder from within a hook brings on the next.
    HWND outer = std::exchange(dialog->m_hBrowseWnd, window);
    int result = 0;
    if (notification == BFFM_INITIALIZED)
        dialog->OnInitialized();
    else if (notification == BFFM_SELCHANGED)
        dialog->OnSelChanged(reinterpret_cast<LPCITEMIDLIST>(data));
    else if (notification == BFFM_VALIDATEFAILEDA)
        result = dialog->OnValidateFailed(reinterpret_cast<const char*>(data));
    // After a nested notification the outer hook gets its window back and can still call
    // SetSelection; the outermost one restores null.
    dialog->m_hBrowseWnd = outer;
    return result;
}

void CFolderDialog::OnInitialized()
{
    if (m_szInitialFolder[0] != '\0')
        SetSelection(m_szInitialFolder);
}

int CFolderDialog::OnValidateFailed(const char* /*text*/)
{
    // The shell asks only if the flags include BIF_VALIDATE. "No" is the default button, so a
    // hasty Enter gives 1 and keeps the browser open.
    const int answer = CApplication::Current().ShowMessage("The path entered is not valid! Continue ?",
                                                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    return answer == IDYES ? 0 : 1;
}
