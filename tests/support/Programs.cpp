/*
 * Finds the built programs and sample files, runs a program with its output going to two temporary
 * files, and describes the outcomes a test expects. CProgram starts the command at once;
 * WaitForOutput() polls the files while it runs, and Wait() collects the result and deletes them,
 * so nothing can be awaited after that.
 */
#include "tests/support/Programs.h"

#include <thread>

using namespace testing;

std::string ProgramPath(const std::string& name)
{
    return BIN_DIR "/" + name + PROGRAM_SUFFIX;
}

std::string PluginPath(const std::string& name)
{
    return BIN_DIR "/" + name + PLUGIN_SUFFIX;
}

std::string TestFilePath(const std::string& name)
{
    return TESTS_DIR "/" + name;
}

std::string SamplePath(const std::string& name)
{
    return SAMPLES_DIR "/" + name;
}

CProgram::CProgram(const Strings& command, const std::string& input)
    : m_outPath(TemporaryPath()), m_errPath(TemporaryPath())
{
    Start(command);
    if (!input.empty())
        Type(input);
}

void CProgram::WaitForOutput(const std::string& text) const
{
    const auto output = [&] { return ReadText(m_outPath) + ReadText(m_errPath); };
    EXPECT_TRUE(Eventually([&] { return output().find(text) != std::string::npos; })) << output();
}

Outcome CProgram::Wait()
{
    // Braces evaluate from left to right, so the program has ended before its files are read.
    Outcome outcome = {WaitForExit(), ReadText(m_outPath), ReadText(m_errPath)};
    std::remove(m_outPath.c_str());
    std::remove(m_errPath.c_str());
    // A sanitizer ends a program with status 1, which would pass for an orderly failure.
    EXPECT_THAT(outcome.err, Not(AnyOf(HasSubstr("Sanitizer"), HasSubstr("runtime error"))));
    return outcome;
}

Outcome RunProgram(const Strings& command, const std::string& input)
{
    return CProgram(command, input).Wait();
}

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The condition is tried before the clock, so it is tested at least once.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Matcher<Outcome> FailsWith(int status, const std::string& cause)
{
    // Exactly one line end, so a cause followed by further messages does not match.
    return AllOf(Field("status", &Outcome::status, status),
                 Field("err", &Outcome::err, AllOf(HasSubstr(cause), Contains('\n').Times(1))));
}

Matcher<Outcome> Succeeds()
{
    return Field("status", &Outcome::status, 0);
}

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome)
{
    return stream << "status " << outcome.status << "\nout: " << outcome.out << "\nerr: " << outcome.err;
}
