#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

/// Writes a text file that must not be lost. The text goes to a temporary file beside it, which
/// takes its place only in a successful Commit(); otherwise the old file stays as it was.
///
/// A read-only file is refused, a replaced file keeps its permissions, and a symbolic link stays a
/// link. A device or a pipe has no content to protect and is written directly.
class CFileReplacer
{
public:
    explicit CFileReplacer(const std::string& path);
    ~CFileReplacer();
    CFileReplacer(const CFileReplacer&) = delete;
    CFileReplacer& operator=(const CFileReplacer&) = delete;

    /// False after any failure too.
    bool IsOpen() const { return m_file && !m_error; }

    /// For an exact copy of another file: gives the new one its permissions, and has Write() leave
    /// line ends alone. A failure shows in Commit().
    void Imitate(const std::string& original);

    /// Appends text, "\n" becoming the system's line end. A failure shows in Commit().
    void Write(std::string_view text);

    /// Puts the new content in place. False if this or any step before it failed.
    [[nodiscard]] bool Commit();

    /// The cause of the first failure.
    std::error_code GetError() const { return m_error; }

private:
    CFileReplacer() = default;

    // Written once for each system.
    std::error_code Open(const std::string& path);
    std::error_code SyncTemporary();
    std::error_code RenameTemporary();
    void RemoveTemporary();

    static std::string TemporaryName();
    static std::error_code Errno();

    std::FILE* m_file = nullptr;
    std::filesystem::path m_target;    // the path with its links followed
    std::filesystem::path m_temporary; // empty unless a temporary file of ours exists
    std::error_code m_error;
};
