#pragma once

#include <stdexcept>
#include <string>

enum ExitStatus : int
{
    kExitDone = 0,
    kExitPluginFailed = 1, ///< or was stopped
    kExitBadInput = 2,     ///< a wrong command line, or a file that cannot be read or written
};

/// Ends the program with one line that names the cause. Never thrown through a plug-in.
class CFailure : public std::runtime_error
{
public:
    explicit CFailure(const std::string& cause, ExitStatus status = kExitBadInput)
        : std::runtime_error(cause), m_status(status)
    {
    }

    ExitStatus GetStatus() const { return m_status; }

private:
    ExitStatus m_status;
};
