#include "platform/Paths.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

std::string AbsolutePath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

std::error_code CreateFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error;
}

std::filesystem::path NativePath(const std::string& path)
{
    return path;
}

std::filesystem::path FollowLinks(const std::string& path)
{
    constexpr int kMaxLinks = 40; // as many as the system follows; more make a loop
    std::filesystem::path target = path;
    for (int i = 0; i < kMaxLinks; ++i)
    {
        std::error_code notALink;
        const std::filesystem::path next = std::filesystem::read_symlink(target, notALink);
        if (notALink)
            break;
        target = target.parent_path() / next;
    }
    return target;
}

FileKind KindOf(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? FileKind::kMissing : FileKind::kPlain;
    if (S_ISDIR(status.st_mode))
        return FileKind::kFolder;
    return S_ISREG(status.st_mode) ? FileKind::kPlain : FileKind::kDevice;
}

bool IsNameTaken(const std::string& path)
{
    struct stat status = {};
    return lstat(path.c_str(), &status) == 0;
}

bool IsSameFile(const std::string& first, const std::string& second)
{
    std::error_code ignored;
    return std::filesystem::equivalent(first, second, ignored);
}

bool RemoveFile(const std::string& path) noexcept
try
{
    return KindOf(path) != FileKind::kPlain || unlink(FollowLinks(path).c_str()) == 0;
}
catch (const std::bad_alloc&)
{
    return false;
}
