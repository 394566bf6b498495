// Macros, because resource scripts read them too.
#pragma once

// Button results, style bits, language ids and version codes with the values that Windows gives
// them.
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

#define WS_POPUP 0x80000000
#define WS_CAPTION 0x00C00000
#define WS_VSCROLL 0x00200000
#define WS_HSCROLL 0x00100000
#define WS_SYSMENU 0x00080000
#define WS_TABSTOP 0x00010000
#define DS_SETFONT 0x40
#define DS_MODALFRAME 0x80
// Button types are numbers in the low bits, not flags: 0x3 | 0x7 is 0x7, so a button takes one.
#define BS_AUTOCHECKBOX 0x3
#define BS_GROUPBOX 0x7
#define CBS_DROPDOWNLIST 0x3
#define ES_AUTOHSCROLL 0x80
#define ES_READONLY 0x800
#define LBS_NOINTEGRALHEIGHT 0x100

#define LANG_ENGLISH 0x09
#define SUBLANG_ENGLISH_US 0x01

#define VS_VERSION_INFO 1
#define VS_FFI_FILEFLAGSMASK 0x3F
#define VS_FF_DEBUG 0x1
#define VOS__WINDOWS32 0x4
#define VFT_DLL 0x2
