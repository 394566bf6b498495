#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// A claim to a file, which need not exist, against every other CFileLock in any process. It is a
/// lock on NAME.in-use, which no child inherits and the system releases when its holder dies.
class CFileLock
{
public:
    /// Does not wait.
    explicit CFileLock(const std::string& path);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    /// False if the claim is ours, and also where no lock can be had, as in a missing folder.
    bool IsHeldByAnother() const { return m_state == State::kHeldByAnother; }

private:
    enum class State
    {
        kHeld,
        kHeldByAnother,
        kUnavailable,
    };

    // Written once for each system.
    State Take();
    void Release();

    std::filesystem::path m_lockFile;
    std::intptr_t m_handle = 0;
    State m_state = State::kUnavailable;
};
