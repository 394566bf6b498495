// Names are bytes here, and none is lost.
#include "platform/ExactNames.h"

#include "platform/Paths.h"

HMODULE LoadExactLibrary(const std::string& path)
{
    return LoadLibraryA(AbsolutePath(path).c_str());
}

BOOL GetExactOpenFileName(OPENFILENAMEA* request)
{
    return GetOpenFileNameA(request);
}

BOOL GetExactFolderPath(LPCITEMIDLIST item, LPSTR path)
{
    return SHGetPathFromIDListA(item, path);
}
