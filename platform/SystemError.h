#pragma once

#include <string>

/// The system's text for the calling thread's last error, with its line break. Empty if it has none.
std::string LastErrorText();
