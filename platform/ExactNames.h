// In place of three narrow Windows calls which, in a folder whose name the code page cannot spell,
// would arrive at another folder's files.
#pragma once

#include "platform/Win32.h"

#include <string>

/// LoadLibraryA() for that very file: a relative name is not looked for anywhere else.
HMODULE LoadExactLibrary(const std::string& path);

/// GetOpenFileNameA().
BOOL GetExactOpenFileName(OPENFILENAMEA* request);

/// SHGetPathFromIDListA().
BOOL GetExactFolderPath(LPCITEMIDLIST item, LPSTR path);
