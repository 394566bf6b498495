#pragma once

#include "platform/Win32.h"

#include <string>

/// Runs one console program, hidden, and collects its output and errors in a string. While it
/// waits, the host's window messages are dispatched, so the host may re-enter the plug-in.
///
/// Failures, a non-zero exit status among them, become text in that same string, behind a marker.
class CRedirector
{
public:
    /// All three stay the caller's and must outlive Run(). A null `workDir` is the current folder.
    CRedirector(const char* commandLine, std::string* output, const char* workDir);
    virtual ~CRedirector() = default;

    /// Returns when the program has ended.
    virtual void Run();
    /// Has Run() end the program when it is next silent. For a message handler to call.
    virtual void Cancel() { m_bCancel = true; }
    /// How long a silent program is waited for before messages are dispatched again.
    void SetPollInterval(DWORD milliseconds) { m_dwPollMs = milliseconds; }

private:
    bool StartProcess(HANDLE pipe, PROCESS_INFORMATION& process);
    void Poll(HANDLE pipe, HANDLE process);
    bool ReadChunk(HANDLE pipe);
    void Terminate(HANDLE process);
    void CheckExitCode(HANDLE process);
    void Close(HANDLE handle, const char* step);
    void ReportError(const char* step);
    static void PumpMessages();
    void AppendOutput(const char* text) { m_pOutput->append(text); }

    bool m_bCancel = false;
    DWORD m_dwPollMs = 100;
    std::string* m_pOutput;
    const char* m_pszCommandLine;
    const char* m_pszWorkDir;
};

/// Runs the command line and replaces `output` by what it wrote. False, after an error box, if it
/// could not be run or has failed.
bool ExecuteCommand(const std::string& commandLine, std::string* output);
