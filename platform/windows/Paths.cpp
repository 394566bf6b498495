/*
 * Converts paths between the code page and wide form, and finds out what they name. A narrowed
 * name counts as exact only if Widen gives the wide one back. CInspectedFile opens a file without
 * access rights to learn its type, identity and final path, on which KindOf, IsSameFile and
 * FollowLinks rest. Calls that fill a buffer go through QueryPath.
 */
#include "platform/Paths.h"

#include "platform/Win32.h"
#include "platform/windows/WideNames.h"

#include <utility>

namespace
{

// Calls one of the functions that fill a buffer and give the length, or the size that they need.
template <class Query>
std::wstring QueryPath(Query query, const std::wstring& fallback)
{
    // The first call gives the size needed, and the added 1 leaves a valid buffer even if it gives
    // 0.
    std::wstring path(query(nullptr, 0) + 1, L'\0');
    const DWORD length = query(path.data(), static_cast<DWORD>(path.size()));
    // Success gives a length below the buffer's size. A larger one means that the path grew
    // between the two calls, and 0 is a failure; both give the fallback.
    return length > 0 && length < path.size() ? path.substr(0, length) : fallback;
}

std::string Narrow(const std::wstring& text)
{
    std::string narrow(text.size() * 3, '\0'); // the most that any code page needs
    // A letter that the code page lacks becomes its default character, not a look-alike.
    narrow.resize(WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(),
                                      static_cast<int>(text.size()), narrow.data(),
                                      static_cast<int>(narrow.size()), nullptr, nullptr));
    return narrow;
}

// A file that is open only to be asked about, which is in nobody's way.
class CInspectedFile
{
public:
    // Opening a folder would take FILE_FLAG_BACKUP_SEMANTICS, so a folder counts as not open here
    // and its path stays as given.
    explicit CInspectedFile(const std::string& path)
        : m_handle(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~CInspectedFile()
    {
        if (IsOpen())
            CloseHandle(m_handle);
    }
    // A copy would close the same handle twice.
    CInspectedFile(const CInspectedFile&) = delete;
    CInspectedFile& operator=(const CInspectedFile&) = delete;

    bool IsDevice() const { return IsOpen() && GetFileType(m_handle) != FILE_TYPE_DISK; }

    std::wstring FinalPath(const std::wstring& fallback) const
    {
        const auto query = [&](wchar_t* path, DWORD size) {
            // The 0 makes QueryPath give the fallback.
            return IsOpen() ? GetFinalPathNameByHandleW(m_handle, path, size, 0) : 0;
        };
        return QueryPath(query, fallback);
    }

    // The volume and the file's number on it, which is 0 where the file system has none.
    std::pair<DWORD, std::uint64_t> Identity() const
    {
        BY_HANDLE_FILE_INFORMATION file = {};
        // On failure the zeros stay, which IsSameFile takes for no identity.
        GetFileInformationByHandle(m_handle, &file);
        // Widened before the shift, as 32 bits cannot be shifted by 32. High 1 and low 5 give
        // 0x100000005.
        return {file.dwVolumeSerialNumber, std::uint64_t{file.nFileIndexHigh} << 32 | file.nFileIndexLow};
    }

private:
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

    HANDLE m_handle;
};

} // namespace

std::wstring Widen(const std::string& text)
{
    // No character takes more wide units than it has bytes, so this is room enough.
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string NarrowPath(const std::wstring& path)
{
    const auto shortForm = [](const std::wstring& name) {
        // Where there is no short name, the name itself comes back.
        return QueryPath([&](wchar_t* to, DWORD size) { return GetShortPathNameW(name.c_str(), to, size); },
                         name);
    };
    // The last name stays if it can: the file may not exist yet, and others are named after it.
    const std::size_t name = path.find_last_of(L"\\/") + 1;
    // From the least changed to the most: the path itself, its folder shortened, all of it
    // shortened. The first to survive narrowing and widening wins.
    for (const std::wstring& form :
         {path, shortForm(path.substr(0, name)) + path.substr(name), shortForm(path)})
    {
        if (Widen(Narrow(form)) == form)
            return Narrow(form);
    }
    return Narrow(path);
}

std::wstring WideAbsolutePath(const std::string& path)
{
    const std::wstring name = Widen(path);
    return QueryPath(
        [&](wchar_t* to, DWORD size) { return GetFullPathNameW(name.c_str(), size, to, nullptr); }, name);
}

std::string AbsolutePath(const std::string& path)
{
    const std::wstring absolute = WideAbsolutePath(path);
    const std::string narrow = Narrow(absolute);
    // A path that is too long with its null, or that lost a letter, is given up for the one passed
    // in.
    return narrow.size() < MAX_PATH && Widen(narrow) == absolute ? narrow : path;
}

std::error_code CreateFolders(const std::string& path)
{
    const int result = SHCreateDirectoryExW(nullptr, WideAbsolutePath(path).c_str(), nullptr);
    // Judged by the outcome, as the call also reports an error when the folder already exists.
    return {KindOf(path) == FileKind::kFolder ? 0 : result, std::system_category()};
}

std::filesystem::path NativePath(const std::string& path)
{
    return Widen(path);
}

std::filesystem::path FollowLinks(const std::string& path)
{
    return CInspectedFile(path).FinalPath(Widen(path));
}

FileKind KindOf(const std::string& path)
{
    if (CInspectedFile(path).IsDevice())
        return FileKind::kDevice;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return attributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::kFolder : FileKind::kPlain;
    // Other errors, such as denied access, do not prove that nothing is there, so they count as a
    // plain file.
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::kMissing
                                                                          : FileKind::kPlain;
}

bool IsNameTaken(const std::string& path)
{
    // The attributes are those of a link itself, so a link whose target is gone still takes its
    // name.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsSameFile(const std::string& first, const std::string& second)
{
    const auto identity = CInspectedFile(first).Identity();
    // Two hard links to one file share volume and number, so they match although their paths
    // differ. Without a number, the final paths decide.
    return identity.second != 0 ? identity == CInspectedFile(second).Identity()
                                : FollowLinks(first) == FollowLinks(second);
}

// True also for a missing path, a folder or a device, none of which is touched. Since it is
// noexcept, running out of memory must be caught and gives false.
bool RemoveFile(const std::string& path) noexcept
try
{
    if (KindOf(path) != FileKind::kPlain)
        return true;
    // For a link, the file it leads to is deleted.
    const std::filesystem::path file = FollowLinks(path);
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL); // Windows does not delete a read-only file
    return DeleteFileW(file.c_str());
}
catch (const std::bad_alloc&)
{
    return false;
}
