#include "platform/FileReplacer.h"

#include "platform/Paths.h"

#include <cerrno>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace
{

// Where there is a list, the mode's group bits are its mask: without it, they would be the group's.
bool CopyAccessList(const std::string& from, int to)
{
    constexpr char kAttribute[] = "system.posix_acl_access";
    std::vector<char> list(XATTR_SIZE_MAX);
    const ssize_t size = getxattr(from.c_str(), kAttribute, list.data(), list.size());
    if (size > 0)
        return fsetxattr(to, kAttribute, list.data(), size, 0) == 0;
    fremovexattr(to, kAttribute); // the one that a new file inherits from its folder
    return true;
}

bool CopyPermissions(const std::string& from, int to)
{
    struct stat status = {};
    if (stat(from.c_str(), &status) != 0 || !CopyAccessList(from, to))
        return false;
    // As far as we are allowed to: only root gives files away, and some file systems have no modes.
    std::ignore = fchown(to, static_cast<uid_t>(-1), status.st_gid);
    std::ignore = fchown(to, status.st_uid, static_cast<gid_t>(-1));
    std::ignore = fchmod(to, status.st_mode & ALLPERMS);
    return true;
}

} // namespace

std::error_code CFileReplacer::Open(const std::string& path)
{
    struct stat old = {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Errno();

    if (exists && !S_ISREG(old.st_mode))
    {
        m_file = std::fopen(path.c_str(), "we");
        return m_file ? std::error_code() : Errno();
    }
    // A rename asks only the folder for permission, and access() refuses root nothing.
    if (exists && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0))
        return std::make_error_code(std::errc::permission_denied);

    m_target = FollowLinks(path);
    std::filesystem::path temporary = m_target.parent_path() / TemporaryName();
    m_file = std::fopen(temporary.c_str(), "wxe");
    if (!m_file)
        return Errno();
    m_temporary = std::move(temporary);
    return !exists || CopyPermissions(path, fileno(m_file)) ? std::error_code() : Errno();
}

void CFileReplacer::Imitate(const std::string& original)
{
    if (!m_error && !m_temporary.empty() && !CopyPermissions(original, fileno(m_file)))
        m_error = Errno();
}

std::error_code CFileReplacer::SyncTemporary()
{
    return fsync(fileno(m_file)) == 0 ? std::error_code() : Errno();
}

std::error_code CFileReplacer::RenameTemporary()
{
    return std::rename(m_temporary.c_str(), m_target.c_str()) == 0 ? std::error_code() : Errno();
}

void CFileReplacer::RemoveTemporary()
{
    unlink(m_temporary.c_str());
}
