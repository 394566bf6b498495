#include "framework/Helpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

int Round(double x)
{
    if (std::isnan(x))
        return 0;
    const double below = std::floor(x);
    return static_cast<int>(std::clamp<double>(x - below > 0.5 ? below + 1 : below, INT_MIN, INT_MAX));
}

std::string FormatString(const char* format, ...)
{
    if (!format)
        return {};

    char buffer[256];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (length < 0)
        return {};
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, length);

    std::string text(length, '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

int LeadingInt(const std::string& text)
{
    return ClampToInt(std::strtoll(text.c_str(), nullptr, 10));
}
