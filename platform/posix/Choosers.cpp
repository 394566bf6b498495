#include "platform/posix/Choosers.h"

#include "platform/Console.h"
#include "platform/Paths.h"
#include "platform/posix/Dialogs.h"
#include "platform/posix/Entries.h"

#include <cstring>
#include <filesystem>

struct ITEMIDLIST
{
    std::string path;
};

namespace
{

bool IsFolder(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

// Gives a full path that fits a buffer of `bufferSize`, or nothing if the user cancels.
std::optional<std::string> AskForPath(const std::string& offered, bool wantsFolder, std::size_t bufferSize)
{
    const std::string prompt =
        std::string(wantsFolder ? "Folder" : "File") +
        (offered.empty() ? " (Enter cancels): " : " (Enter keeps \"" + offered + "\", Ctrl-D cancels): ");
    for (;;)
    {
        const std::optional<std::string> line = posix::AskForEntry(prompt);
        if (!line || (line->empty() && offered.empty()))
            return std::nullopt;

        const std::string path = AbsolutePath(line->empty() ? offered : *line);
        if (path.size() >= bufferSize)
            console::Print("That path is too long.\n");
        else if (IsFolder(path) != wantsFolder)
            console::Print(wantsFolder ? "There is no such folder.\n"
                                       : "That is a folder; please name a file.\n");
        else
            return path;
    }
}

void CopyPath(const std::string& path, char* buffer)
{
    std::memcpy(buffer, path.c_str(), path.size() + 1);
}

struct Browser : Window
{
    LRESULT Receive(UINT message, WPARAM /*wParam*/, LPARAM lParam) override
    {
        if (message == BFFM_SETSELECTIONA && IsFolder(reinterpret_cast<const char*>(lParam)))
            selection = reinterpret_cast<const char*>(lParam);
        return 0;
    }

    std::string selection;
};

} // namespace

HRESULT CoInitialize(LPVOID /*reserved*/)
{
    return 0;
}

void CoUninitialize() {}

BOOL GetOpenFileNameA(OPENFILENAMEA* request)
{
    console::Print(std::string("\nChoose a file, or name a new one: ") + request->lpstrFilter + '\n');
    const std::string offered = IsFolder(request->lpstrFile) ? "" : request->lpstrFile;
    const std::optional<std::string> path = AskForPath(offered, false, request->nMaxFile);
    if (path)
        CopyPath(*path, request->lpstrFile);
    return path.has_value();
}

DWORD CommDlgExtendedError()
{
    return 0;
}

LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* request)
{
    Browser browser;
    request->lpfn(&browser, BFFM_INITIALIZED, 0, request->lParam);

    console::Print(std::string("\n") + request->lpszTitle + '\n');
    const std::optional<std::string> path = AskForPath(browser.selection, true, MAX_PATH);
    if (!path)
        return nullptr;

    auto* item = new ITEMIDLIST{*path};
    request->lpfn(&browser, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(item), request->lParam);
    CopyPath(std::filesystem::path(*path).filename(), request->pszDisplayName);
    return item;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST item, LPSTR path)
{
    CopyPath(item->path, path);
    return TRUE;
}

void IMalloc::Free(void* item)
{
    delete static_cast<LPITEMIDLIST>(item);
}

HRESULT SHGetMalloc(IMalloc** allocator)
{
    static IMalloc s_allocator;
    *allocator = &s_allocator;
    return 0;
}
