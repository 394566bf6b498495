/*
 * Replaces a file by filling a temporary one beside it and renaming that over the target, so the
 * old contents stay until then. Open checks the target and gives the temporary its permissions;
 * the other methods flush, rename or delete the temporary. A device is written directly and leaves
 * m_temporary empty.
 */
#include "platform/FileReplacer.h"

#include "platform/Paths.h"
#include "platform/Win32.h"
#include "platform/windows/WideNames.h"

#include <fcntl.h>
#include <io.h>
#include <vector>

namespace
{

std::error_code LastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

// Empty on a file system without access lists.
std::vector<char> PermissionsOf(const std::wstring& path)
{
    DWORD size = 0;
    // Fails for lack of room, but leaves the needed size behind.
    GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<char> descriptor(size);
    if (!GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
        descriptor.clear();
    return descriptor;
}

void CopyPermissions(const std::wstring& from, const std::wstring& to)
{
    // Usually both have inherited the same, and should go on inheriting.
    std::vector<char> permissions = PermissionsOf(from);
    if (!permissions.empty() && permissions != PermissionsOf(to))
        SetFileSecurityW(to.c_str(), DACL_SECURITY_INFORMATION, permissions.data());
}

} // namespace

std::error_code CFileReplacer::Open(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists)
    {
        if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))
            return std::make_error_code(std::errc::permission_denied);
        // Leaves the contents alone and only tests whether the file may be written, which a rename
        // would not ask.
        HANDLE old = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
        if (old == INVALID_HANDLE_VALUE)
            return LastError();
        const bool isDevice = GetFileType(old) != FILE_TYPE_DISK;
        // Left open, this handle would block the rename, as it does not share deletion.
        CloseHandle(old);

        if (isDevice)
        {
            m_file = std::fopen(path.c_str(), "w");
            return m_file ? std::error_code() : Errno();
        }
    }

    // The rename must replace the file that a link leads to, not the link.
    const std::wstring target = FollowLinks(path);
    m_target = target;
    // The same folder means the same volume, which the rename needs.
    std::filesystem::path temporary =
        target.substr(0, target.find_last_of(L"\\/:") + 1) + Widen(TemporaryName());
    const int descriptor = _wopen(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEXT | _O_NOINHERIT,
                                  _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return Errno();
    // Remembered only once created, so that a failed _O_EXCL never leaves another's file to be
    // deleted.
    m_temporary = std::move(temporary);
    m_file = _fdopen(descriptor, "w");
    if (!m_file)
    {
        // A failed _fdopen does not take over the descriptor.
        _close(descriptor);
        return std::make_error_code(std::errc::too_many_files_open);
    }

    if (exists)
        CopyPermissions(m_target, m_temporary);
    return {};
}

void CFileReplacer::Imitate(const std::string& original)
{
    if (m_error || m_temporary.empty())
        return;
    // Text mode would turn "\n" into "\r\n".
    _setmode(_fileno(m_file), _O_BINARY);
    CopyPermissions(Widen(original), m_temporary);
}

std::error_code CFileReplacer::SyncTemporary()
{
    // _commit does not see what is still in the stream's buffer, so that must be flushed first.
    return _commit(_fileno(m_file)) == 0 ? std::error_code() : Errno();
}

std::error_code CFileReplacer::RenameTemporary()
{
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    return MoveFileExW(m_temporary.c_str(), m_target.c_str(), flags) ? std::error_code() : LastError();
}

void CFileReplacer::RemoveTemporary()
{
    DeleteFileW(m_temporary.c_str());
}
