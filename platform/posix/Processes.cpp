#include "platform/posix/Processes.h"

#include "platform/Children.h"
#include "platform/Paths.h"
#include "platform/posix/Errors.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

struct KernelObject
{
    KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
    virtual ~KernelObject()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    int descriptor = -1; // owned
};

namespace
{

// Its descriptor becomes readable when it ends.
class CChild : public KernelObject
{
public:
    ~CChild() override { Kill(); }

    void Adopt(pid_t pid)
    {
        m_pid = pid;
        descriptor = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    }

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
        m_pid = 0; // the number may be another process's from now on
        return true;
    }

    bool Kill() { return HasEnded() || (kill(m_pid, SIGKILL) == 0 && HasEnded(0)); }

private:
    pid_t m_pid = 0;
    std::optional<DWORD> m_exitCode;
};

CChild& ChildOf(HANDLE process)
{
    return dynamic_cast<CChild&>(*process);
}

// execvp() would search too, but it hands a file that is no program to a shell.
std::string FindProgram(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return name;
    const char* variable = std::getenv("PATH");
    const std::string folders = variable ? variable : "/bin:/usr/bin";
    for (std::size_t start = 0, end = 0; start < folders.size(); start = end + 1)
    {
        end = std::min(folders.find(':', start), folders.size());
        std::string path = std::filesystem::path(folders.substr(start, end - start)) / name;
        if (KindOf(path) == FileKind::kPlain && access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

// What a child needs before it becomes the program. Until then it runs in our memory, and so makes
// nothing but system calls.
struct Launch
{
    std::string program;
    std::vector<char*> argv;
    const STARTUPINFOA& startup;
    LPCSTR workingFolder;
    bool ignoresCtrlC;
    pid_t parent = getpid();
    volatile int error = 0;
};

// The host's handlers must not run in the child, but what the host ignores stays ignored.
void ResetSignals(bool ignoresCtrlC)
{
    for (int signal = 1; signal < NSIG; ++signal)
    {
        struct sigaction action = {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
            std::signal(signal, signal == SIGINT && ignoresCtrlC ? SIG_IGN : SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

bool Redirect(int from, int to)
{
    return dup2(from, to) == to && fcntl(to, F_SETFD, 0) == 0; // the two may be one
}

[[noreturn]] void BecomeProgram(Launch& launch)
{
    ResetSignals(launch.ignoresCtrlC);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == launch.parent && Redirect(launch.startup.hStdOutput->descriptor, STDOUT_FILENO) &&
        Redirect(launch.startup.hStdError->descriptor, STDERR_FILENO) &&
        Redirect(open("/dev/null", O_RDONLY), STDIN_FILENO) &&
        (!launch.workingFolder || chdir(launch.workingFolder) == 0))
    {
        closefrom(STDERR_FILENO + 1);
        execv(launch.program.c_str(), launch.argv.data());
    }
    launch.error = errno;
    _exit(EXIT_FAILURE);
}

// Gives the error number. Not by posix_spawn(), which cannot tie the child's life to ours.
int Spawn(Launch& launch, CChild& child)
{
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = vfork();
    if (pid == 0)
        BecomeProgram(launch);
    const int error = pid < 0 ? errno : launch.error;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid > 0)
        child.Adopt(pid);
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
    auto reader = std::make_unique<KernelObject>();
    auto writer = std::make_unique<KernelObject>();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return posix::Fail(errno);
    reader->descriptor = ends[0];
    writer->descriptor = ends[1];
    *readEnd = reader.release();
    *writeEnd = writer.release();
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

    // The child stays in our process group, so that a closed terminal ends it with us.
    Launch launch = {FindProgram(program), std::vector<char*>(words.size() + 1), *startup, workingFolder,
                     (flags & CREATE_NEW_PROCESS_GROUP) != 0};
    std::transform(words.begin(), words.end(), launch.argv.begin(),
                   [](std::string& word) { return word.data(); });

    auto child = std::make_unique<CChild>();
    auto thread = std::make_unique<KernelObject>();
    KeepExitStatuses();
    if (const int error = Spawn(launch, *child))
        return posix::Fail(error);
    *information = {child.release(), thread.release()};
    return TRUE;
}

void EndWithThisProcess(HANDLE /*child*/) {} // only the child itself can ask for that, and it has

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
