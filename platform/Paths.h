// Not std::filesystem, which on Windows takes narrow names for UTF-8 while all else here, the
// command line included, has them in the system's code page.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

/// Resolved against the current folder. The file need not exist. A name stays as it is where the
/// code page cannot spell the result.
std::string AbsolutePath(const std::string& path);

/// Creates a folder and those above it, as far as they are missing.
std::error_code CreateFolders(const std::string& path);

/// The same name in the system's own characters.
std::filesystem::path NativePath(const std::string& path);

/// Where a name leads. The file need not exist.
std::filesystem::path FollowLinks(const std::string& path);

enum class FileKind
{
    kMissing,
    kPlain, ///< also where the system will not tell, so that nothing passes for missing that is not
    kFolder,
    kDevice, ///< or a pipe
};

/// Of what the name leads to.
FileKind KindOf(const std::string& path);

/// True even for a link that leads nowhere.
bool IsNameTaken(const std::string& path);

/// Whether both names lead to one file, which must exist.
bool IsSameFile(const std::string& first, const std::string& second);

/// Removes the plain file that the name leads to; a link stays. True if there is none afterwards.
bool RemoveFile(const std::string& path) noexcept;
