#pragma once

#include <string>
#include <utility>

/// An exact copy of a file that is about to be replaced, under the first unused name of NAME.bak,
/// NAME.bak2, ... It stays until it is discarded or put back, whatever becomes of this object.
class CBackup
{
public:
    explicit CBackup(std::string path) : m_path(std::move(path)) {}

    /// False, with nothing left behind, if there is a plain file and it cannot be copied.
    [[nodiscard]] bool Make();

    /// Of the copy; empty if there is none.
    const std::string& GetName() const { return m_name; }

    void Discard();

    /// Has the file be as Make() found it, or missing again. After a failure the copy stays.
    [[nodiscard]] bool Restore();

private:
    std::string m_path;
    std::string m_name;
};
