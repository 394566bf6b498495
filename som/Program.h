// What the five programs share: their options, and how they fail.
#pragma once

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace som
{

/// Bad input. Its text is the one line that the program prints before it ends with status 1.
class CError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The number if all of `text` is one, and a finite one.
template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

struct Option
{
    std::string name;
    std::string fallback = {}; ///< empty for an option that must be given
};

/// Pairs of "-name value". Everything here throws CError.
class COptions
{
public:
    COptions(const std::vector<std::string>& arguments, const std::vector<Option>& known);

    const std::string& Text(const std::string& name) const { return m_values.at(name); }
    int Integer(const std::string& name, int minimum) const;
    /// Not negative.
    double Real(const std::string& name) const;

private:
    std::map<std::string, std::string> m_values;
};

/// The body of main(): runs `work`, and turns a failure into a line and the exit status.
int RunProgram(const char* name, int argc, char** argv, const std::vector<Option>& known,
               void (*work)(const COptions&));

} // namespace som
