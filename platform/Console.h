// The terminal, shared by a command-line host and, on Linux, by message boxes and dialogs. All talk
// with the user goes through here, so that a status line never runs into a question.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace console
{

void Print(const std::string& text, std::FILE* stream = stderr);

/// Prints the prompt and reads one line. Nothing at the end of input, or after a caught Ctrl-C.
std::optional<std::string> Ask(const std::string& prompt);

/// Whether standard error is a terminal.
bool IsTerminal();

/// Shows one line that the next output overwrites; the empty text removes it. May be called from
/// another thread, and does nothing while a question waits for its answer.
void ShowStatus(const std::string& text);

/// From now on a first Ctrl-C sets `flag`, which must live as long as the process. A second one
/// ends the process.
void CatchInterrupt(volatile bool* flag);

namespace detail
{

/// One byte of standard input, never more; nothing at its end or after a caught Ctrl-C.
std::optional<char> ReadByte();
bool IsInputTerminal();

} // namespace detail

} // namespace console
