/*
 * Runs library loading and the file and folder dialogs in wide form for narrow callers. Names are
 * widened on the way in, and CopyPath narrows the answers.
 */
#include "platform/ExactNames.h"

#include "platform/windows/WideNames.h"

#include <cstring>

namespace
{

bool CopyPath(const wchar_t* path, char* buffer, std::size_t size)
{
    const std::string narrow = NarrowPath(path);
    // An equal size fails too, as the final null needs a byte.
    if (narrow.size() >= size)
        return false;
    std::memcpy(buffer, narrow.c_str(), narrow.size() + 1);
    return true;
}

} // namespace

HMODULE LoadExactLibrary(const std::string& path)
{
    return LoadLibraryW(WideAbsolutePath(path).c_str());
}

BOOL GetExactOpenFileName(OPENFILENAMEA* request)
{
    // The filter is a run of null-terminated strings closed by an empty one. Each piece gets its
    // null back, and c_str() supplies the closing one.
    std::wstring filter;
    for (const char* text = request->lpstrFilter; *text; text += std::strlen(text) + 1)
        filter += Widen(text) + L'\0';
    const std::wstring extension = Widen(request->lpstrDefExt);
    std::wstring path = Widen(request->lpstrFile);
    // The dialog writes its answer in place, so the string must be nMaxFile long.
    path.resize(request->nMaxFile);

    OPENFILENAMEW wide = {};
    wide.lStructSize = sizeof wide;
    wide.hwndOwner = request->hwndOwner;
    wide.lpstrFilter = filter.c_str();
    wide.nFilterIndex = request->nFilterIndex;
    wide.lpstrFile = path.data();
    wide.nMaxFile = request->nMaxFile;
    wide.Flags = request->Flags;
    wide.lpstrDefExt = extension.c_str();
    return GetOpenFileNameW(&wide) && CopyPath(path.c_str(), request->lpstrFile, request->nMaxFile);
}

BOOL GetExactFolderPath(LPCITEMIDLIST item, LPSTR path)
{
    wchar_t wide[MAX_PATH];
    return SHGetPathFromIDListW(item, wide) && CopyPath(wide, path, MAX_PATH);
}
