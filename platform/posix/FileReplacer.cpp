#include "platform/FileReplacer.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace
{

// Unlike canonical(), this also arrives at a file that does not exist yet.
std::filesystem::path FollowLinks(std::filesystem::path path)
{
    for (;;)
    {
        std::error_code notALink;
        const std::filesystem::path next = std::filesystem::read_symlink(path, notALink);
        if (notALink)
            return path;
        path = path.parent_path() / next;
    }
}

} // namespace

std::error_code CFileReplacer::Open(const std::string& path)
{
    struct stat old = {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) // a loop of links among others, so FollowLinks() ends
        return Errno();

    if (exists && !S_ISREG(old.st_mode))
    {
        m_file = std::fopen(path.c_str(), "we");
        return m_file ? std::error_code() : Errno();
    }
    // A rename asks only the folder for permission, and access() refuses root nothing.
    if (exists && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0))
        return std::make_error_code(std::errc::permission_denied);

    const std::filesystem::path target = FollowLinks(path);
    const std::string temporary = target.parent_path() / TemporaryName();
    m_file = std::fopen(temporary.c_str(), "wxe");
    if (!m_file)
        return Errno();
    m_target = target;
    m_temporary = temporary;

    if (exists)
    {
        // As far as we are allowed to: only root gives files away, and some file systems have no modes.
        std::ignore = fchown(fileno(m_file), static_cast<uid_t>(-1), old.st_gid);
        std::ignore = fchown(fileno(m_file), old.st_uid, static_cast<gid_t>(-1));
        std::ignore = fchmod(fileno(m_file), old.st_mode & ALLPERMS);
    }
    return {};
}

std::error_code CFileReplacer::SyncTemporary()
{
    return fsync(fileno(m_file)) == 0 ? std::error_code() : Errno();
}

std::error_code CFileReplacer::RenameTemporary()
{
    return std::rename(m_temporary.c_str(), m_target.c_str()) == 0 ? std::error_code() : Errno();
}
