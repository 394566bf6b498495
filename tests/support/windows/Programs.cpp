/*
 * Runs a program with a pipe as its input and a file for each output, all passed on as inherited
 * handles. Start() keeps the process handle and the write end of the pipe, which Type(), Kill()
 * and WaitForExit() then use. WaitForExit() closes both, so it must be the last call.
 */
#include "tests/support/Programs.h"

#include "platform/Win32.h"

void CProgram::Start(const Strings& command)
{
    std::string line;
    // Quotes keep a word with blanks in one piece: {"a b", "c"} becomes "a b" "c" with a blank
    // after each.
    for (const std::string& word : command)
        line += '"' + word + "\" ";

    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    // Sharing lets the outputs be read while the program still writes them.
    const auto create = [&](const std::string& path) {
        return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                           CREATE_ALWAYS, 0, nullptr);
    };
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = create(m_outPath);
    startup.hStdError = create(m_errPath);

    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&startup.hStdInput, &writeEnd, &inherited, 1 << 16));
    // If the program inherited the write end, it would hold its own input open and never see the
    // end of it.
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, 0);

    // With a console of its own, so that a Ctrl-C for it does not reach the tests.
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                               nullptr, &startup, &process))
        << line;
    // The program has its own copies of these. The process handle stays open, as waiting and the
    // exit status need it.
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError, process.hThread})
        CloseHandle(handle);
    m_id = static_cast<int>(process.dwProcessId);
    m_process = reinterpret_cast<std::intptr_t>(process.hProcess);
    m_input = reinterpret_cast<std::intptr_t>(writeEnd);
}

void CProgram::Type(const std::string& input) const
{
    DWORD written = 0;
    WriteFile(reinterpret_cast<HANDLE>(m_input), input.data(), static_cast<DWORD>(input.size()), &written,
              nullptr);
}

void CProgram::Kill() const
{
    TerminateProcess(reinterpret_cast<HANDLE>(m_process), 1);
}

int CProgram::WaitForExit()
{
    // Must come before the wait, since the program may be reading until its input ends.
    CloseHandle(reinterpret_cast<HANDLE>(m_input));
    auto* process = reinterpret_cast<HANDLE>(m_process);
    DWORD status = ~0u;
    WaitForSingleObject(process, INFINITE);
    GetExitCodeProcess(process, &status);
    CloseHandle(process);
    return static_cast<int>(status);
}
