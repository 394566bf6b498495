// Finding and running what the build has made.
#pragma once

#include "tests/support/Files.h"

#include <cstdint>

/// "plughost", "som/vsom"
std::string ProgramPath(const std::string& name);
/// "Polar"
std::string PluginPath(const std::string& name);
/// Of a program or library that is built only for the tests; with its extension.
std::string TestFilePath(const std::string& name);
std::string SamplePath(const std::string& name);

struct Outcome
{
    int status = -1; ///< 128 + its number after a signal
    std::string out;
    std::string err;
};

/// A running program. Its standard input is `input`, and stays open until Wait().
class CProgram
{
public:
    explicit CProgram(const Strings& command, const std::string& input = "");
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    /// On Linux also the number of its process group.
    int GetId() const { return m_id; }
    void Type(const std::string& input) const;
    /// Until either output holds `text`.
    void WaitForOutput(const std::string& text) const;
    /// Ends it, and it alone, without warning.
    void Kill() const;
    Outcome Wait();

private:
    // Written once for each system.
    void Start(const Strings& command);
    int WaitForExit();

    std::string m_outPath;
    std::string m_errPath;
    int m_id = 0;
    std::intptr_t m_process = 0;
    std::intptr_t m_input = 0;
};

Outcome RunProgram(const Strings& command, const std::string& input = "");

/// Polls; false if it has not become true within a minute.
bool Eventually(const std::function<bool()>& condition);

/// Matches an Outcome with this status whose standard error is one line that holds `cause`.
testing::Matcher<Outcome> FailsWith(int status, const std::string& cause);
/// Matches an Outcome with status 0.
testing::Matcher<Outcome> Succeeds();
std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);
