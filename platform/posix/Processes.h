// Pipes and child processes.
#pragma once

#include "platform/posix/Types.h"

#include <string>
#include <vector>

using HANDLE = struct KernelObject*;

constexpr DWORD STARTF_USESHOWWINDOW = 0x1;
constexpr DWORD STARTF_USESTDHANDLES = 0x100;
constexpr WORD SW_HIDE = 0;
constexpr DWORD CREATE_NEW_PROCESS_GROUP = 0x200;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 0x102;

struct SECURITY_ATTRIBUTES
{
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};

struct STARTUPINFOA
{
    DWORD cb;
    DWORD dwFlags;
    WORD wShowWindow;
    HANDLE hStdOutput;
    HANDLE hStdError;
};

struct PROCESS_INFORMATION
{
    HANDLE hProcess;
    HANDLE hThread;
};

BOOL CreatePipe(HANDLE* readEnd, HANDLE* writeEnd, SECURITY_ATTRIBUTES* attributes, DWORD size);
/// Tells in `peeked` how many of `size` bytes are waiting, but does not copy them.
BOOL PeekNamedPipe(HANDLE pipe, LPVOID buffer, DWORD size, DWORD* peeked, DWORD* available,
                   DWORD* leftInMessage);
BOOL ReadFile(HANDLE pipe, LPVOID buffer, DWORD size, DWORD* count, void* overlapped);

/// Starts the command line's first word, never through a shell. Where "dir/X.exe" does not exist,
/// "dir/X" is started. The child gets no input, and no descriptor but the two in `startup`, and
/// ends when the calling thread does. CREATE_NEW_PROCESS_GROUP only has it ignore Ctrl-C.
BOOL CreateProcessA(LPCSTR application, LPSTR commandLine, SECURITY_ATTRIBUTES* processAttributes,
                    SECURITY_ATTRIBUTES* threadAttributes, BOOL inheritHandles, DWORD flags,
                    LPVOID environment, LPCSTR workingFolder, STARTUPINFOA* startup,
                    PROCESS_INFORMATION* information);
DWORD WaitForSingleObject(HANDLE process, DWORD milliseconds);
/// For a process that has ended. Death by a signal gives 128 + its number.
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
BOOL TerminateProcess(HANDLE process, UINT exitCode);

/// Closing the handle of a running process ends it, as nobody would be left to collect it.
BOOL CloseHandle(HANDLE handle);

namespace posix
{

/// By Windows' rules for blanks, quotes and backslashes.
std::vector<std::string> SplitCommandLine(const std::string& line);

} // namespace posix
