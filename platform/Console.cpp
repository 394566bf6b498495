/*
 * Keeps one status line apart from the other terminal output. Print() and Ask() take the mutex,
 * wipe the status and then write; g_status remembers what is on screen, so that exactly this much
 * can be wiped.
 */
#include "platform/Console.h"

#include <mutex>

namespace
{

std::mutex g_mutex;
std::string g_status;

void Write(const std::string& text, std::FILE* stream = stderr)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// The caller must hold g_mutex.
void ReplaceStatus(const std::string& text)
{
    if (text == g_status)
        return;
    constexpr std::size_t kEchoedInterrupt = 2; // the "^C" that a terminal puts behind it
    // For the old status "50%" this writes 3 + 2 = 5 blanks between two carriage returns, then the
    // new text.
    Write('\r' + std::string(g_status.size() + kEchoedInterrupt, ' ') + '\r' + text);
    g_status = text;
}

std::optional<std::string> ReadInputLine()
{
    std::string line;
    std::optional<char> byte;
    while ((byte = console::detail::ReadByte()) && *byte != '\n')
        line += *byte;
    // A last line without a line end still counts as an answer.
    if (!byte && line.empty())
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

void console::Print(const std::string& text, std::FILE* stream)
{
    const std::lock_guard lock(g_mutex);
    ReplaceStatus("");
    Write(text, stream);
}

std::optional<std::string> console::Ask(const std::string& prompt)
{
    const std::lock_guard lock(g_mutex);
    ReplaceStatus("");
    Write(prompt);
    std::optional<std::string> line = ReadInputLine();
    // Only a terminal echoes; the log of a piped run should show the answers too.
    if (!line || !detail::IsInputTerminal())
        Write(line.value_or("") + '\n');
    return line;
}

void console::ShowStatus(const std::string& text)
{
    // Ask() holds the mutex while it waits for input, so a blocking lock would stall the calling
    // thread until the user answers.
    if (const std::unique_lock lock(g_mutex, std::try_to_lock); lock)
        ReplaceStatus(text);
}
