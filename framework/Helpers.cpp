/*
 * Rounds and clamps numbers and converts them to and from text. Floating-point text goes through
 * std::to_chars and std::from_chars, which ignore the locale, so the decimal separator is a point
 * on any system. The parsing functions read a number at the start of a text, ignore what follows
 * it and give 0 if there is none.
 */
#include "framework/Helpers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

std::string NumberText(double value, std::chars_format format)
{
    constexpr int kPrecision = 6;
    // Holds the longest fixed text, that of -DBL_MAX: a sign, 309 digits, a point and 6 decimals.
    char text[DBL_MAX_10_EXP + kPrecision + sizeof "-1."];
    return {text, std::to_chars(text, text + sizeof text, value, format, kPrecision).ptr};
}

// Of a number without a sign that no double can hold: whether it is too small, not too large.
bool IsTiny(std::string_view number)
{
    // The sign of the exponent decides, as in 1e-400. Without an exponent, the number is tiny if
    // its point comes before its first digit other than 0.
    const std::size_t exponent = number.find_first_of("eE");
    return exponent != std::string_view::npos ? number[exponent + 1] == '-'
                                              : number.find('.') < number.find_first_not_of("0.");
}

} // namespace

int Round(double x)
{
    if (std::isnan(x))
        return 0;
    const double below = std::floor(x);
    // Halves go down: 2.5 gives 2 and -2.5 gives -3. The clamp comes before the cast, which is
    // undefined for a value that no int can hold.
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
    // The first vsnprintf used up the arguments, so they are started afresh.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string GeneralText(double value)
{
    return NumberText(value, std::chars_format::general);
}

std::string FixedText(double value)
{
    return NumberText(value, std::chars_format::fixed);
}

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

int LeadingInt(const std::string& text)
{
    // strtoll stops at the limits of its own type, so even a longer number ends up at INT_MAX or
    // INT_MIN.
    return ClampToInt(std::strtoll(text.c_str(), nullptr, 10));
}

double LeadingDouble(const std::string& text)
{
    const char* start = text.c_str() + std::strspn(text.c_str(), " \t\n\v\f\r");
    const bool isNegative = *start == '-';
    if (isNegative || *start == '+')
        ++start;
    if (*start != '.' && (*start < '0' || *start > '9')) // or "infected" would be infinite
        return 0;

    double value = 0;
    const auto [end, error] = std::from_chars(start, text.c_str() + text.size(), value);
    // On a range error from_chars leaves the value as it was, so a tiny number stays 0 and only a
    // large one needs setting.
    if (error == std::errc::result_out_of_range && !IsTiny(std::string_view(start, end - start)))
        value = HUGE_VAL;
    return isNegative && end != start ? -value : value;
}
