#include "platform/FileReplacer.h"

#include "platform/Paths.h"

#include <cerrno>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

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

void CFileReplacer::RemoveTemporary()
{
    unlink(m_temporary.c_str());
}
