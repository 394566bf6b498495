#include "PlugIns/DataBase/NIVRA/Redirector.h"

#include "PlugIns/DataBase/NIVRA/ErrorBox.h"
#include "platform/Children.h"
#include "platform/SystemError.h"
#include "platform/classlib/Application.h"

#include <algorithm>
#include <cstring>

namespace
{

// These texts and those of the steps, "fialed" included, are what users' logs and scripts know.
constexpr char kErrorMarker[] = "!Error of REDIRECTION!";
constexpr char kPausePrompt[] = "Press any key to continue . . .";

// After an exception: the program must not go on writing files that nobody expects any more.
void Abandon(const PROCESS_INFORMATION& process, HANDLE readEnd, HANDLE writeEnd)
{
    constexpr DWORD kPatienceMs = 10000;
    if (process.hProcess)
    {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, kPatienceMs);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(readEnd);
    CloseHandle(writeEnd);
}

} // namespace

CRedirector::CRedirector(const char* commandLine, std::string* output, const char* workDir)
    : m_pOutput(output), m_pszCommandLine(commandLine), m_pszWorkDir(workDir)
{
}

void CRedirector::Run()
{
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        return ReportError("Error creating pipe");

    PROCESS_INFORMATION process = {};
    try
    {
        if (StartProcess(writeEnd, process))
            Poll(readEnd, process.hProcess);
    }
    catch (...)
    {
        Abandon(process, readEnd, writeEnd);
        throw;
    }
    if (process.hProcess)
    {
        Close(process.hThread, "Error closing thread handle.");
        Close(process.hProcess, "Error closing process handle.");
    }
    // Our write end stays open until here, so the pipe never breaks under a peek.
    Close(readEnd, "Error closing pipe read handle.");
    Close(writeEnd, "Error closing pipe write handle.");
}

bool CRedirector::StartProcess(HANDLE pipe, PROCESS_INFORMATION& process)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = pipe;
    startup.hStdError = pipe;

    std::string commandLine = m_pszCommandLine; // Windows wants a buffer that it may write to
    // A stop does not end a running program, so a console host's Ctrl-C must not reach it.
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NEW_PROCESS_GROUP, nullptr,
                       m_pszWorkDir, &startup, &process))
    {
        EndWithThisProcess(process.hProcess); // an orphan would overwrite a later run's map
        return true;
    }
    ReportError("Error creating process");
    return false;
}

void CRedirector::Poll(HANDLE pipe, HANDLE process)
{
    for (bool hasEnded = false;;)
    {
        char byte = 0;
        DWORD peeked = 0;
        if (!PeekNamedPipe(pipe, &byte, 1, &peeked, nullptr, nullptr))
            return ReportError("PeekNamedPipe fialed");

        if (peeked > 0)
        {
            if (!ReadChunk(pipe))
                return ReportError("ReadFile fialed");
            PumpMessages();
        }
        else if (hasEnded)
        {
            return CheckExitCode(process);
        }
        else if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
        {
            hasEnded = true; // it may have written its last words since the peek
        }
        else
        {
            PumpMessages();
            if (m_bCancel)
                return Terminate(process);
            WaitForSingleObject(process, m_dwPollMs);
        }
    }
}

bool CRedirector::ReadChunk(HANDLE pipe)
{
    char chunk[8192];
    DWORD length = 0;
    if (!ReadFile(pipe, chunk, sizeof chunk - 1, &length, nullptr))
        return false;
    chunk[length] = '\0';

    std::replace(chunk, chunk + length, '\b', ' ');
    if (char* prompt = std::strstr(chunk, kPausePrompt))
        *prompt = '\0';
    AppendOutput(chunk);
    return true;
}

void CRedirector::Terminate(HANDLE process)
{
    if (TerminateProcess(process, 0))
        AppendOutput("\r\nCancelled.\r\n\r\nProcess terminated successfully.\r\n");
    else
        ReportError("Error terminating process.");
}

void CRedirector::CheckExitCode(HANDLE process)
{
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code))
        ReportError("Error reading exit code.");
    else if (code != 0)
        AppendOutput(
            (kErrorMarker + ("Program ended with exit code " + std::to_string(code)) + "\r\n").c_str());
}

void CRedirector::Close(HANDLE handle, const char* step)
{
    if (!CloseHandle(handle))
        ReportError(step);
}

void CRedirector::ReportError(const char* step)
{
    const std::string cause = LastErrorText();
    const std::string text = std::string(kErrorMarker) + step + "\r\n" +
                             (cause.empty() ? "No status because FormatMessage failed.\r\n" : cause);
    AppendOutput(text.c_str());
}

void CRedirector::PumpMessages()
{
    MSG message = {};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
        CApplication::Current().PumpMessage();
}

bool ExecuteCommand(const std::string& commandLine, std::string* output)
{
    output->clear();
    CRedirector(commandLine.c_str(), output, nullptr).Run();
    if (output->find(kErrorMarker) == std::string::npos)
        return true;
    ShowError("Problem with executing: " + commandLine + "\n\n" + *output);
    return false;
}
