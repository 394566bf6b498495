// Macros, because resource scripts read them too.
#pragma once

#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

#define LANG_ENGLISH 0x09
#define SUBLANG_ENGLISH_US 0x01

#define VS_VERSION_INFO 1
#define VS_FFI_FILEFLAGSMASK 0x3F
#define VS_FF_DEBUG 0x1
#define VOS__WINDOWS32 0x4
#define VFT_DLL 0x2
