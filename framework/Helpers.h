#pragma once

#include <cstdint>
#include <string>

/// The nearest integer; exactly one half goes down (2.5 gives 2, -2.5 gives -3).
/// Beyond the range of int the nearest end of it; 0 for not-a-number.
int Round(double x);

/// printf into a string of any length. Empty for a null format.
[[gnu::format(gnu_printf, 1, 2)]] std::string FormatString(const char* format, ...);

/// As "%g" and "%f" write it, but with a point whatever the host's locale.
std::string GeneralText(double value);
std::string FixedText(double value);

/// The int nearest to `value`.
int ClampToInt(std::int64_t value);

/// atoi, with a number beyond the range of int giving the nearest end of it on every system.
int LeadingInt(const std::string& text);

/// atof, but for decimal numbers only, and with a point whatever the host's locale.
double LeadingDouble(const std::string& text);
