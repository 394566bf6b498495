#include "platform/posix/Entries.h"

#include "platform/Console.h"

#include <algorithm>

std::optional<std::string> posix::AskForEntry(const std::string& prompt)
{
    const auto isControl = [](unsigned char c) { return c < ' ' || c == '\x7F'; };
    for (;;)
    {
        std::optional<std::string> entry = console::Ask(prompt);
        if (!entry || std::none_of(entry->begin(), entry->end(), isControl))
            return entry;
        console::Print("That holds a control character, perhaps from an arrow key. Please type it again.\n");
    }
}
