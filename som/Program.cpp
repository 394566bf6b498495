/*
 * Checks a command line against a table of known options and runs a program's work on it.
 * Fallbacks go into the map first and arguments overwrite them, while numbers are parsed only when
 * the work asks for them. The options are built inside the try block, so a bad command line ends
 * as a failing work does, with one line on stderr and status 1.
 */
#include "som/Program.h"

#include <cstdio>

namespace som
{

COptions::COptions(const std::vector<std::string>& arguments, const std::vector<Option>& known)
{
    std::string names;
    for (const Option& option : known)
    {
        m_values[option.name] = option.fallback;
        names += ' ' + option.name;
    }

    for (std::size_t i = 0; i < arguments.size(); i += 2)
    {
        const auto value = m_values.find(arguments[i]);
        if (value == m_values.end())
            throw CError("unknown option '" + arguments[i] + "'; the options are" + names);
        // A last name without a value stores an empty text even over a fallback, so a trailing
        // "-v" is refused below. Of a repeated option the last value counts.
        value->second = i + 1 < arguments.size() ? arguments[i + 1] : "";
    }

    for (const Option& option : known)
    {
        if (Text(option.name).empty())
            throw CError("option " + option.name + " needs a value");
    }
}

int COptions::Integer(const std::string& name, int minimum) const
{
    const std::optional<int> number = Parse<int>(Text(name));
    if (!number || *number < minimum)
    {
        throw CError("option " + name + " needs a whole number of at least " + std::to_string(minimum) +
                     ", not '" + Text(name) + "'");
    }
    return *number;
}

double COptions::Real(const std::string& name) const
{
    const std::optional<double> number = Parse<double>(Text(name));
    if (!number || *number < 0)
        throw CError("option " + name + " needs a number of at least 0, not '" + Text(name) + "'");
    return *number;
}

int RunProgram(const char* name, int argc, char** argv, const std::vector<Option>& known,
               void (*work)(const COptions&))
{
    try
    {
        work(COptions({argv + 1, argv + argc}, known));
        return 0;
    }
    catch (const CError& error)
    {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
    }
    catch (const std::bad_alloc&)
    {
        std::fprintf(stderr, "%s: out of memory\n", name);
    }
    return 1;
}

} // namespace som
