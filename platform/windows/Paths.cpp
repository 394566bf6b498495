#include "platform/Paths.h"

#include "platform/Win32.h"

std::string AbsolutePath(const std::string& path)
{
    char absolute[MAX_PATH];
    const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, absolute, nullptr);
    return length > 0 && length < MAX_PATH ? absolute : path;
}

std::error_code CreateFolders(const std::string& path)
{
    const std::string absolute = AbsolutePath(path);
    const int result = SHCreateDirectoryExA(nullptr, absolute.c_str(), nullptr);
    const DWORD attributes = GetFileAttributesA(absolute.c_str());
    const bool isFolder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    return {isFolder ? 0 : result, std::system_category()};
}
