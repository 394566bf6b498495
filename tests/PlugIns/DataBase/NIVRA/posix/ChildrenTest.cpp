/*
 * Runs real child processes through CRedirector and checks both the text they yield and the state
 * in which they leave the host. OutputOf builds one runner per command line, may cancel it before
 * Run, and returns the collected output. Signal handlers and descriptors belong to the whole
 * process, so tests here can affect what follows them.
 */
#include "PlugIns/DataBase/NIVRA/CommandLines.h"
#include "PlugIns/DataBase/NIVRA/Redirector.h"
#include "tests/support/Programs.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace testing;
using Children = CFileTest;

std::string OutputOf(const std::string& commandLine, bool cancel = false)
{
    std::string output;
    CRedirector runner(commandLine.c_str(), &output, nullptr);
    if (cancel)
        runner.Cancel();
    runner.Run();
    return output;
}

TEST_F(Children, LeaveNothingBehindAndInheritNothing)
{
    const std::string child = QuoteArgument(TestFilePath("misbehave"));
    // A descriptor made by dup2 stays open across exec, so the child would see number 200 if
    // nothing closed it.
    const int stray = dup2(STDOUT_FILENO, 200);
    const Strings descriptors = ListFolder("/proc/self/fd");

    EXPECT_EQ(OutputOf(child + " exists /proc/self/fd/200"), "0");
    EXPECT_THAT(OutputOf(child + " crash"), EndsWith("exit code 134\r\n"));
    EXPECT_THAT(OutputOf(child + " wait .", true), HasSubstr("Cancelled"));
    EXPECT_THAT(OutputOf("./missing"), HasSubstr("No such file or directory"));

    // -1 means that no child exists at all; 0 would mean one still runs, and a process id that one
    // was left unreaped.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a zombie, or a child still running";
    EXPECT_EQ(ListFolder("/proc/self/fd"), descriptors);
    close(stray);
}

TEST_F(Children, ANativeProgramNeedsNoExeAndGetsItsOwnName)
{
    std::filesystem::create_directory("my dir");
    std::filesystem::create_symlink("/bin/sh", "my dir/X");
    // While SIGCHLD is ignored the system reaps children itself and waiting for them fails, yet
    // the output must still arrive.
    std::signal(SIGCHLD, SIG_IGN);
    EXPECT_EQ(OutputOf(R"("my dir/X.exe" -c "echo $0")"), "my dir/X\n");

    WriteBytes("my dir/X.exe", "echo a script without an interpreter\n");
    std::filesystem::permissions("my dir/X.exe", std::filesystem::perms::owner_all);
    EXPECT_THAT(OutputOf(R"("my dir/X.exe")"), HasSubstr("Error creating process"));
}

TEST_F(Children, FeelEverySignalToTheHostsGroupButCtrlC)
{
    // The fifth field is the process group.
    EXPECT_EQ(OutputOf(R"(cut -d " " -f 5 /proc/self/stat)"), std::to_string(getpgrp()) + '\n');

    // A caught signal returns to its default action on exec, so the shell dies of it: 128 + 1 =
    // 129.
    const auto hangUp = std::signal(SIGHUP, [](int /*signal*/) {});
    EXPECT_THAT(OutputOf(R"(sh -c "kill -HUP $$")"), EndsWith("exit code 129\r\n"));
    EXPECT_THAT(OutputOf(R"(sh -c "kill -TERM $$")"), EndsWith("exit code 143\r\n"));
    EXPECT_EQ(OutputOf(R"(sh -c "kill -INT $$; echo alive")"), "alive\n");
    std::signal(SIGHUP, hangUp);
}

} // namespace
