/*
 * Runs a program as a child in a process group of its own, with a pipe as its input and a file for
 * each output. Start() has to come first, since it sets the numbers that the other methods use.
 * WaitForExit() closes the pipe before it waits, so that a program that reads to the end of its
 * input can finish.
 */
#include "tests/support/Programs.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

void CProgram::Start(const Strings& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    // Close-on-exec keeps the program from inheriting the write end, which would deny it an end of
    // input. The copies that dup2() makes do not carry the flag and stay open.
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    m_process = m_id = fork();
    if (m_id == 0)
    {
        setpgid(0, 0);
        dup2(ends[0], STDIN_FILENO);
        dup2(open(m_outPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDOUT_FILENO);
        dup2(open(m_errPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(ends[0]);
    m_input = ends[1];
}

void CProgram::Type(const std::string& input) const
{
    // The program may have ended without reading; its outcome will tell.
    const auto handler = std::signal(SIGPIPE, SIG_IGN);
    std::ignore = write(static_cast<int>(m_input), input.data(), input.size());
    std::signal(SIGPIPE, handler);
}

void CProgram::Kill() const
{
    kill(m_id, SIGKILL);
}

int CProgram::WaitForExit()
{
    close(static_cast<int>(m_input));
    int status = 0;
    EXPECT_EQ(waitpid(static_cast<pid_t>(m_process), &status, 0), m_id);
    // Death by SIGKILL, which is signal 9, gives 137; a command that execv() cannot start gives
    // 127.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}
