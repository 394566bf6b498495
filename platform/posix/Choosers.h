// The open-file dialog and the folder browser. Both ask for a path on the terminal: an empty line
// takes the one on offer, or cancels if there is none, and the end of input cancels.
#pragma once

#include "platform/posix/Types.h"

using HRESULT = LONG;

constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

/// There is nothing to start or to end.
HRESULT CoInitialize(LPVOID reserved);
void CoUninitialize();

constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_NOCHANGEDIR = 0x8;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;

struct OPENFILENAMEA
{
    DWORD lStructSize;
    HWND hwndOwner;
    LPCSTR lpstrFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    DWORD Flags;
    LPCSTR lpstrDefExt;
};

/// The file need not exist, and its name is taken as typed.
BOOL GetOpenFileNameA(OPENFILENAMEA* request);
/// Always 0: the chooser never fails, it is only cancelled.
DWORD CommDlgExtendedError();

constexpr UINT BIF_RETURNONLYFSDIRS = 0x1;
constexpr UINT BFFM_INITIALIZED = 1;
constexpr UINT BFFM_SELCHANGED = 2;
constexpr UINT BFFM_VALIDATEFAILEDA = 3;
constexpr UINT BFFM_SETSELECTIONA = 0x466;

using LPITEMIDLIST = struct ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND browser, UINT notification, LPARAM data, LPARAM parameter);

struct BROWSEINFOA
{
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot;
    LPSTR pszDisplayName;
    LPCSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
};

/// Takes only a folder that exists. The result is to be released through SHGetMalloc().
LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* request);
/// `path` has room for MAX_PATH characters.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST item, LPSTR path);

struct IMalloc
{
    void Free(void* item);
    void Release() {}
};

HRESULT SHGetMalloc(IMalloc** allocator);
