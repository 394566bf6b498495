#pragma once

#include <optional>
#include <string>

namespace posix
{

/// console::Ask() for a text that will be stored. An entry with a control character, such as an
/// arrow key leaves unseen, is asked for again.
std::optional<std::string> AskForEntry(const std::string& prompt);

} // namespace posix
