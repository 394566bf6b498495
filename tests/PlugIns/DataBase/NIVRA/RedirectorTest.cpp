/*
 * Runs a helper program through CRedirector and ExecuteCommand and checks the text that comes
 * back, the reported failures, and how the host stays responsive during a run. The helper acts on
 * its first argument, and what it writes ends up in the string given to the runner. The two
 * waiting cases create the file "busy" before the run and rely on a host callback, called while
 * the child is silent, to end it.
 */
#include "PlugIns/DataBase/NIVRA/Redirector.h"

#include "PlugIns/DataBase/NIVRA/CommandLines.h"
#include "tests/support/BusyHost.h"
#include "tests/support/User.h"

#include <fcntl.h>
#include <unistd.h>

namespace
{

using namespace testing;
using Redirector = CFileTest;

const std::string kChild = QuoteArgument(TestFilePath("misbehave" PROGRAM_SUFFIX));

std::string OutputOf(const std::string& arguments, const char* workDir = nullptr)
{
    const std::string commandLine = kChild + ' ' + arguments;
    std::string output;
    CRedirector runner(commandLine.c_str(), &output, workDir);
    runner.SetPollInterval(1);
    runner.Run();
    return output;
}

TEST_F(Redirector, QuotedArgumentsArriveAsTheyWere)
{
    std::string arguments = "echo";
    std::string expected;
    for (const char* argument : {"plain", "", "a b", "\ttab", R"(C:\my dir\)", R"(back\\slash\)",
                                 R"(say "hi")", R"(\"\\")", "$HOME;|&>'%PATH%"})
    {
        arguments += ' ' + QuoteArgument(argument);
        expected += std::string("[") + argument + ']';
    }
    EXPECT_EQ(OutputOf(arguments), expected);
    // Blanks and tabs outside quotes separate arguments, a quote may open in the middle of a word,
    // and an unclosed one runs to the end of the line.
    EXPECT_EQ(OutputOf("echo \t a\"b c\"d  \"open end"), "[ab cd][open end]");
}

TEST_F(Redirector, CleansUpWhatTheProgramWrites)
{
    std::string flood;
    // Counting up makes a lost, doubled or swapped chunk visible. The size is well above a usual
    // pipe buffer, so the child can finish only if its output is read while it runs.
    for (int i = 0; flood.size() < 300000; ++i)
        flood += std::to_string(i) + ' ';
    // Each backspace turns into a blank, the pause prompt goes together with what follows it, and
    // the text ends at the first null byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a\b\bb", "a  b"},
        {"done Press any key to continue . . . more", "done "},
        {std::string("a\0b", 3), "a"},
        {flood, flood},
    };
    for (const auto& [written, collected] : cases)
    {
        WriteBytes("text", written);
        // Comparing inside EXPECT_TRUE and printing 40 characters keeps a failure of the large
        // case from dumping both long strings.
        EXPECT_TRUE(OutputOf("print text") == collected) << written.substr(0, 40);
    }
}

TEST_F(Redirector, TheProgramGetsItsFolderAndNoInput)
{
    std::filesystem::create_directory("folder");
    WriteBytes("folder/text", "inside");
    EXPECT_EQ(OutputOf("print text", "folder"), "inside");

    // The host's input is waiting for it, and must not be eaten.
    WriteBytes("text", "typed");
    // The swap is made on descriptor 0 itself, since that is what a child process inherits; the
    // duplicate is what lets the original be put back.
    const int realInput = dup(STDIN_FILENO);
    const int typed = open("text", O_RDONLY);
    dup2(typed, STDIN_FILENO);
    EXPECT_EQ(OutputOf("read"), "0 bytes");
    dup2(realInput, STDIN_FILENO);
    close(realInput);
    close(typed);
}

TEST_F(Redirector, EveryFailureShowsTheBox)
{
    const std::string marker = "!Error of REDIRECTION!";
    const std::pair<std::string, Matcher<std::string>> cases[] = {
        {kChild + " fail", "out err" + marker + "Program ended with exit code 7\r\n"},
        {kChild + " crash", HasSubstr(marker + "Program ended with exit code ")},
        {"./missing.exe", AllOf(StartsWith(marker + "Error creating process\r\n"), EndsWith("\n"))},
    };
    CUser user;
    std::string output = "from an earlier run";
    for (const auto& failure : cases)
    {
        // The string still holds the text of the previous run here, so the checks below also prove
        // that ExecuteCommand replaces it rather than appends.
        user.Attend([&] { EXPECT_FALSE(ExecuteCommand(failure.first, &output)); });
        EXPECT_THAT(output, failure.second);
        EXPECT_EQ(user.GetBoxes(),
                  Strings{"NIVRA error X2: Problem with executing: " + failure.first + "\n\n" + output});
    }

    user.Attend([&] { EXPECT_TRUE(ExecuteCommand(kChild + " echo", &output)); });
    EXPECT_EQ(output, "");
    EXPECT_THAT(user.GetBoxes(), IsEmpty());
}

TEST_F(Redirector, PumpsTheHostsMessagesWhileTheProgramIsSilent)
{
    WriteBytes("busy", "");
    int messages = 0;
    // Only this callback removes the file, on its third call. If Run did not pump messages while
    // it waits for output, nothing would release the child.
    const CBusyHost host([&] {
        if (++messages >= 3)
            std::remove("busy");
    });
    EXPECT_EQ(OutputOf("wait busy"), "");
    EXPECT_GE(messages, 3);
}

TEST_F(Redirector, AMessageHandlerCanCancel)
{
    WriteBytes("busy", "");
    const std::string commandLine = kChild + " wait busy";
    std::string output;
    CRedirector runner(commandLine.c_str(), &output, nullptr);
    // Cancel is called from inside Run, on the same runner. The file "busy" is never removed, so
    // the cancellation is what ends the wait.
    const CBusyHost host([&] { runner.Cancel(); });
    runner.Run();
    EXPECT_EQ(output, "\r\nCancelled.\r\n\r\nProcess terminated successfully.\r\n");
}

} // namespace
