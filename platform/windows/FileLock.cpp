/*
 * Holds a lock as an open file that shares nothing, so that a second open fails with a sharing
 * violation. The system deletes the file when the handle closes, even if the process dies.
 */
#include "platform/FileLock.h"

#include "platform/Win32.h"

CFileLock::State CFileLock::Take()
{
    // Access is denied in a read-only folder, but also while the last holder's file is being deleted.
    constexpr int kAttempts = 10;
    constexpr DWORD kPauseMs = 5;
    constexpr DWORD kNoSharing = 0;
    // The pause follows each denied try, so giving up takes about 10 * 5 = 50 ms.
    for (int attempt = 0; attempt < kAttempts; ++attempt, Sleep(kPauseMs))
    {
        HANDLE file = CreateFileW(m_lockFile.c_str(), GENERIC_WRITE, kNoSharing, nullptr, OPEN_ALWAYS,
                                  FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE)
        {
            m_handle = reinterpret_cast<std::intptr_t>(file);
            return State::kHeld;
        }
        if (GetLastError() == ERROR_SHARING_VIOLATION)
            return State::kHeldByAnother;
        if (GetLastError() != ERROR_ACCESS_DENIED)
            break;
    }
    return State::kUnavailable;
}

void CFileLock::Release()
{
    CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}
