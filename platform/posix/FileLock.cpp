#include "platform/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

int OpenLockFile(const char* path)
{
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // Network file systems lock only what is open for writing, which another user's file may not allow.
    const int descriptor = open(path, kFlags | O_RDWR | O_CREAT, DEFFILEMODE);
    return descriptor >= 0 ? descriptor : open(path, kFlags | O_RDONLY);
}

bool HasName(int descriptor, const char* path)
{
    struct stat opened = {};
    struct stat named = {};
    return fstat(descriptor, &opened) == 0 && lstat(path, &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

CFileLock::State CFileLock::Take()
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt)
    {
        const int descriptor = OpenLockFile(m_lockFile.c_str());
        if (descriptor < 0)
            break;
        m_handle = descriptor;
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        {
            if (errno != EWOULDBLOCK)
            {
                Release();
                break;
            }
            close(descriptor);
            return State::kHeldByAnother;
        }
        if (HasName(descriptor, m_lockFile.c_str()))
            return State::kHeld;
        close(descriptor); // its last holder has removed it since we opened it
    }
    return State::kUnavailable;
}

void CFileLock::Release()
{
    unlink(m_lockFile.c_str()); // first, or we might remove the next holder's
    close(static_cast<int>(m_handle));
}
