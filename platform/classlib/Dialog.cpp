/*
 * Runs modal dialogs from resource templates and routes their clicks to member functions.
 * DoModal() finds the template, PrepareModal() puts the dialog on a stack of running ones,
 * Procedure() looks up the dialog there for each message, and FinishModal() takes it off again.
 * Message maps and runtime classes are chains of `base` pointers, searched from the derived class
 * upwards.
 */
#include "platform/classlib/Dialog.h"

#include "platform/classlib/Debug.h"
#include "platform/classlib/Extension.h"

#include <cstring>
#include <utility>

namespace
{

constexpr WORD kTemplateType = 5;
constexpr WORD kInitialItemsType = 240;

// Top of the stack of running dialogs, linked through m_outer. Each thread has its own.
thread_local CDialog* g_innermost = nullptr;

// Of the initialisation data. `length` bytes of text follow it.
struct InitRecord
{
    WORD controlId;
    WORD message;
    DWORD length;
};

[[maybe_unused]] constexpr WORD kAddToDropDownList = 0x0403;

} // namespace

void CDataExchange::Bind(int controlId, CWindow& control)
{
    control.Attach(GetDlgItem(m_dialog.GetHandle(), controlId));
    ASSERT(control.GetHandle());
    // Remembered so that FinishModal() can detach it.
    m_controls.push_back(&control);
}

CDialog::~CDialog()
{
    if (g_innermost == this) // an exception has cut its run short
    {
        m_exchange.m_controls.clear(); // they were the derived class's, and are gone
        FinishModal();
    }
}

const RuntimeClass& CDialog::GetRuntimeClass() const
{
    static const RuntimeClass kClass = {"CDialog", nullptr};
    return kClass;
}

bool CDialog::IsKindOf(const RuntimeClass& wanted) const
{
    // Classes are compared by address, which works because each one is a single static object.
    const RuntimeClass* candidate = &GetRuntimeClass();
    while (candidate && candidate != &wanted)
        candidate = candidate->base;
    return candidate != nullptr;
}

int CDialog::DoModal()
{
    const Resource resource = FindResourceInChain(kTemplateType, m_templateId);
    // Leaves before PrepareModal(), so there is nothing to undo.
    if (!resource.module)
        return -1;

    HWND owner = PrepareModal();
    const INT_PTR result =
        DialogBoxIndirectParamA(resource.module, reinterpret_cast<LPCDLGTEMPLATEA>(resource.bytes.data()),
                                owner, Procedure, reinterpret_cast<LPARAM>(this));
    FinishModal();
    // Rethrown only after FinishModal(), so the dialog is off the stack when the exception leaves.
    // The exchange keeps it from being thrown again by a later run.
    if (m_exception)
        std::rethrow_exception(std::exchange(m_exception, nullptr));
    return static_cast<int>(result);
}

const MessageMap& CDialog::GetMessageMap() const
{
    static const MessageMap kMap = {
        nullptr,
        {MessageMap::OnClick(IDOK, &CDialog::OnOk), MessageMap::OnClick(IDCANCEL, &CDialog::OnCancel)}};
    return kMap;
}

BOOL CDialog::OnInit()
{
    // The lists are filled before BindControls(), which thus finds their items in place.
    AddInitialItems();
    BindControls(&m_exchange);
    return TRUE;
}

void CDialog::OnOk()
{
    EndDialog(GetHandle(), IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(GetHandle(), IDCANCEL);
}

HWND CDialog::PrepareModal()
{
    m_hasStartedCom = SUCCEEDED(CoInitialize(nullptr)); // the shell's dialogs need it on their thread
    m_outer = std::exchange(g_innermost, this);
    // Without an explicit parent, the dialog that was innermost until now becomes the owner;
    // without that, the active window.
    HWND owner = HandleOf(m_parent ? m_parent : m_outer);
    return owner ? owner : GetActiveWindow();
}

void CDialog::FinishModal()
{
    for (CWindow* control : std::exchange(m_exchange.m_controls, {}))
        control->Attach(nullptr);
    Attach(nullptr);
    g_innermost = m_outer;
    // Balances only a CoInitialize() that succeeded.
    if (m_hasStartedCom)
        CoUninitialize();
}

INT_PTR CDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_INITDIALOG carries the `this` that DoModal() passed. Later messages do not, so the window
    // must be attached here for the search below to find its dialog.
    if (message == WM_INITDIALOG)
        reinterpret_cast<CDialog*>(lParam)->Attach(window);
    else if (message != WM_COMMAND)
        return FALSE;

    CDialog* dialog = g_innermost;
    // The window need not belong to the innermost dialog, so the outer ones are searched too.
    while (dialog && dialog->GetHandle() != window)
        dialog = dialog->m_outer;
    if (!dialog)
        return FALSE;

    // An exception must not pass through the system's message loop.
    try
    {
        if (message == WM_INITDIALOG)
            return dialog->OnInit();
        return dialog->HandleCommand(HIWORD(wParam), LOWORD(wParam));
    }
    catch (...)
    {
        dialog->m_exception = std::current_exception();
        // Ends the modal loop; DoModal() then rethrows instead of returning this -1.
        EndDialog(window, -1);
        return TRUE;
    }
}

bool CDialog::HandleCommand(WORD notification, WORD controlId)
{
    // The first match wins, so a derived class's entry hides one for the same control and
    // notification in its base.
    for (const MessageMap* map = &GetMessageMap(); map; map = map->base)
    {
        for (const MessageMap::Entry& entry : map->entries)
        {
            if (entry.notification == notification && entry.controlId == controlId)
            {
                (this->*entry.handler)();
                return true;
            }
        }
    }
    return false;
}

void CDialog::AddInitialItems()
{
    std::string_view data = FindResourceInChain(kInitialItemsType, m_templateId).bytes;
    while (data.size() >= sizeof(InitRecord)) // the end mark is shorter than a record
    {
        InitRecord record = {};
        // Copied because a record may start at an odd address, after a text of odd length.
        std::memcpy(&record, data.data(), sizeof record);
        data.remove_prefix(sizeof record);
        ASSERT(record.message == kAddToDropDownList && record.length <= data.size());
        // CB_ADDSTRING reads up to a zero byte, so the text in the resource must contain its own.
        SendMessageA(GetDlgItem(GetHandle(), record.controlId), CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(data.data()));
        // With a `length` of 4, the next record starts 8 + 4 = 12 bytes after this one.
        data.remove_prefix(record.length);
    }
}

const RuntimeClass& CCommonDialog::GetRuntimeClass() const
{
    // The qualified name switches off virtual dispatch; a plain call would end up in this function
    // again.
    static const RuntimeClass kClass = {"CCommonDialog", &this->CDialog::GetRuntimeClass()};
    return kClass;
}
