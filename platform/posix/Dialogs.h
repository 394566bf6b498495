// Modal dialogs and their controls. A dialog is put to the user on the terminal, as a form.
#pragma once

#include "platform/posix/Libraries.h"
#include "platform/posix/ResourceConstants.h"
#include "platform/posix/Types.h"

using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
using LPCDLGTEMPLATEA = const struct DLGTEMPLATE*;

constexpr UINT WM_SETTEXT = 0xC;
constexpr UINT WM_GETTEXT = 0xD;
constexpr UINT WM_GETTEXTLENGTH = 0xE;
constexpr UINT WM_INITDIALOG = 0x110;
constexpr UINT WM_COMMAND = 0x111;
constexpr WORD BN_CLICKED = 0;

constexpr UINT BM_GETCHECK = 0xF0;
constexpr UINT BM_SETCHECK = 0xF1;

constexpr UINT CB_ADDSTRING = 0x143;
constexpr UINT CB_SETCURSEL = 0x14E;
constexpr UINT CB_FINDSTRINGEXACT = 0x158;

constexpr UINT LB_ADDSTRING = 0x180;
constexpr UINT LB_DELETESTRING = 0x182;
constexpr UINT LB_GETCURSEL = 0x188;
constexpr UINT LB_GETTEXT = 0x189;
constexpr UINT LB_GETTEXTLEN = 0x18A;
constexpr UINT LB_GETCOUNT = 0x18B;

constexpr WORD LOWORD(WPARAM value)
{
    return static_cast<WORD>(value);
}

constexpr WORD HIWORD(WPARAM value)
{
    return static_cast<WORD>(value >> 16);
}

/// Takes the classic template format, with the predefined control classes.
INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner,
                                DLGPROC procedure, LPARAM parameter);
BOOL EndDialog(HWND dialog, INT_PTR result);
HWND GetDlgItem(HWND dialog, int id);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Always null: nothing on a terminal needs an owner.
HWND GetActiveWindow();

/// What an HWND points to.
struct Window
{
    Window() = default;
    Window(const Window&) = default;
    Window& operator=(const Window&) = default;
    virtual ~Window() = default;

    virtual LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};
