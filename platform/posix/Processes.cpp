#include "platform/posix/Processes.h"

#include "platform/Paths.h"
#include "platform/posix/Errors.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

struct KernelObject
{
    explicit KernelObject(int ownedDescriptor = -1) : descriptor(ownedDescriptor) {}
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
    virtual ~KernelObject()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    int descriptor;
};

namespace
{

std::atomic<pid_t> g_latestChild = 0;

// Its descriptor becomes readable when it ends.
class CChild : public KernelObject
{
public:
    explicit CChild(pid_t pid) : KernelObject(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))), m_pid(pid)
    {
        g_latestChild = pid;
    }
    ~CChild() override { Kill(); }

    std::optional<DWORD> GetExitCode() const { return m_exitCode; }

    bool HasEnded(int waitOptions = WNOHANG)
    {
        if (m_pid == 0)
            return true;
        int status = 0;
        const auto collected = TEMP_FAILURE_RETRY(waitpid(m_pid, &status, waitOptions));
        if (collected == 0)
            return false;

        if (collected == m_pid) // or else the host has collected it, and the status is lost
            m_exitCode = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        g_latestChild.compare_exchange_strong(m_pid, 0);
        m_pid = 0; // the number may be another process's from now on
        return true;
    }

    bool Kill() { return HasEnded() || (kill(m_pid, SIGKILL) == 0 && HasEnded(0)); }

private:
    pid_t m_pid;
    std::optional<DWORD> m_exitCode;
};

CChild& ChildOf(HANDLE process)
{
    return dynamic_cast<CChild&>(*process);
}

// Gives the error number.
int Spawn(std::vector<std::string> words, DWORD flags, LPCSTR workingFolder, const STARTUPINFOA& startup,
          pid_t& pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, startup.hStdOutput->descriptor, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, startup.hStdError->descriptor, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (workingFolder)
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (flags & CREATE_NEW_PROCESS_GROUP)
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    std::vector<char*> argv(words.size() + 1);
    std::transform(words.begin(), words.end(), argv.begin(), [](std::string& word) { return word.data(); });
    const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// A parent can leave SIGCHLD ignored, and the system would then throw every exit status away.
void KeepExitStatuses()
{
    struct sigaction action = {};
    if (sigaction(SIGCHLD, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
        std::signal(SIGCHLD, SIG_DFL);
}

} // namespace

BOOL CreatePipe(HANDLE* readEnd, HANDLE* writeEnd, SECURITY_ATTRIBUTES* /*attributes*/, DWORD /*size*/)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return posix::Fail(errno);
    *readEnd = new KernelObject(ends[0]);
    *writeEnd = new KernelObject(ends[1]);
    return TRUE;
}

BOOL PeekNamedPipe(HANDLE pipe, LPVOID /*buffer*/, DWORD size, DWORD* peeked, DWORD* /*available*/,
                   DWORD* /*leftInMessage*/)
{
    int waiting = 0;
    if (ioctl(pipe->descriptor, FIONREAD, &waiting) != 0)
        return posix::Fail(errno);
    *peeked = std::min<DWORD>(waiting, size);
    return TRUE;
}

BOOL ReadFile(HANDLE pipe, LPVOID buffer, DWORD size, DWORD* count, void* /*overlapped*/)
{
    const ssize_t received = TEMP_FAILURE_RETRY(read(pipe->descriptor, buffer, size));
    if (received < 0)
        return posix::Fail(errno);
    *count = static_cast<DWORD>(received);
    return TRUE;
}

BOOL CreateProcessA(LPCSTR /*application*/, LPSTR commandLine, SECURITY_ATTRIBUTES* /*processAttributes*/,
                    SECURITY_ATTRIBUTES* /*threadAttributes*/, BOOL /*inheritHandles*/, DWORD flags,
                    LPVOID /*environment*/, LPCSTR workingFolder, STARTUPINFOA* startup,
                    PROCESS_INFORMATION* information)
{
    std::vector<std::string> words = posix::SplitCommandLine(commandLine);
    if (words.empty())
        return posix::Fail(ENOENT);

    std::string& program = words[0];
    const std::size_t dot = program.rfind('.');
    if (dot != std::string::npos && program.substr(dot) == ".exe" && access(program.c_str(), F_OK) != 0)
        program.erase(dot);
    // As on Windows, a relative path starts from our folder and not from the child's.
    if (workingFolder && program.find('/') != std::string::npos)
        program = AbsolutePath(program);

    KeepExitStatuses();
    pid_t pid = 0;
    if (const int error = Spawn(std::move(words), flags, workingFolder, *startup, pid))
        return posix::Fail(error);
    *information = {new CChild(pid), new KernelObject};
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE process, DWORD milliseconds)
{
    // On a kernel without process descriptors this is a plain sleep.
    pollfd ending = {process->descriptor, POLLIN, 0};
    if (!ChildOf(process).HasEnded())
        poll(&ending, 1, static_cast<int>(milliseconds));
    return ChildOf(process).HasEnded() ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode)
{
    const std::optional<DWORD> code = ChildOf(process).GetExitCode();
    if (!code)
        return posix::Fail(ECHILD);
    *exitCode = *code;
    return TRUE;
}

BOOL TerminateProcess(HANDLE process, UINT /*exitCode*/)
{
    return ChildOf(process).Kill() ? TRUE : posix::Fail(errno);
}

BOOL CloseHandle(HANDLE handle)
{
    delete handle;
    return TRUE;
}

std::vector<std::string> posix::SplitCommandLine(const std::string& line)
{
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    std::size_t backslashes = 0; // that the word ends with
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        const char c = line[i];
        if (!inQuotes && (c == ' ' || c == '\t'))
        {
            inWord = false;
        }
        else
        {
            if (!std::exchange(inWord, true))
                words.emplace_back();
            std::string& word = words.back();
            // Before a quote two backslashes stand for one, and an odd one makes the quote plain.
            if (c == '"')
                word.resize(word.size() - (backslashes + 1) / 2);

            if (c != '"' || backslashes % 2 == 1)
                word += c;
            else if (inQuotes && line[i + 1] == '"')
                word += line[++i];
            else
                inQuotes = !inQuotes;
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    return words;
}

void posix::KillLatestChild()
{
    if (const pid_t pid = g_latestChild; pid != 0)
        kill(pid, SIGKILL);
}
