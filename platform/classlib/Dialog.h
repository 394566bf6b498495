#pragma once

#include "platform/classlib/Window.h"

#include <exception>
#include <vector>

class CDialog;

/// Run-time class information.
struct RuntimeClass
{
    const char* name;
    const RuntimeClass* base;
};

/// Routes a dialog's commands to its member functions; what it does not list goes to the base's.
struct MessageMap
{
    struct Entry
    {
        WORD notification;
        WORD controlId;
        void (CDialog::*handler)();
    };

    template <class Dialog>
    static Entry OnClick(WORD controlId, void (Dialog::*handler)())
    {
        return {BN_CLICKED, controlId, static_cast<void (CDialog::*)()>(handler)};
    }

    const MessageMap* base;
    std::vector<Entry> entries;
};

/// Attaches wrappers to a dialog's controls, until the dialog's window goes.
class CDataExchange
{
public:
    void Bind(int controlId, CWindow& control);

private:
    friend class CDialog;
    explicit CDataExchange(const CWindow& dialog) : m_dialog(dialog) {}

    const CWindow& m_dialog;
    std::vector<CWindow*> m_controls;
};

/// A modal dialog, from a template in the resource chain.
class CDialog : public CWindow
{
public:
    /// Without a parent, it is owned by the dialog that is running, or else by the active window.
    CDialog(WORD templateId, CWindow* parent) : m_templateId(templateId), m_parent(parent) {}
    ~CDialog() override;

    virtual const RuntimeClass& GetRuntimeClass() const;
    bool IsKindOf(const RuntimeClass& wanted) const;

    /// IDOK or IDCANCEL; -1 if the dialog could not be shown. What a handler throws closes the
    /// dialog, and is thrown again from here.
    virtual int DoModal();

protected:
    virtual const MessageMap& GetMessageMap() const;
    virtual void BindControls(CDataExchange* /*exchange*/) {}
    /// Gives the drop-down lists their initial items and binds the controls. TRUE has the keyboard
    /// focus go to the first control.
    virtual BOOL OnInit();
    virtual void OnOk();
    virtual void OnCancel();

    /// Every modal run lies between these two. The first gives the owner window.
    HWND PrepareModal();
    void FinishModal();

private:
    static INT_PTR WINAPI Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleCommand(WORD notification, WORD controlId);
    void AddInitialItems();

    WORD m_templateId;
    CWindow* m_parent;
    CDataExchange m_exchange{*this};
    CDialog* m_outer = nullptr; // the dialog that was running when this one began
    bool m_hasStartedCom = false;
    std::exception_ptr m_exception;
};

/// A dialog that the system provides.
class CCommonDialog : public CDialog
{
public:
    explicit CCommonDialog(CWindow* parent) : CDialog(0, parent) {}

    const RuntimeClass& GetRuntimeClass() const override;
};
