#pragma once

#include <cassert>

/// printf to the debugger, at most 511 characters; on Linux to standard error when PLUGIN_TRACE is set.
[[gnu::format(gnu_printf, 1, 2)]] void Trace(const char* format, ...);

/// Guards a state that only a programming error can bring about. Not evaluated in a release build.
#define ASSERT(condition) assert(condition)
