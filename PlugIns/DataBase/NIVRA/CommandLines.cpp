/*
 * Turns the configuration into command lines; nothing is run here. A line starts with the
 * program's path and the data file, and further options are appended, each bringing its own
 * leading blank so that the pieces can simply be joined. Values pass through QuoteArgument on the
 * way. vsom and vcal are given the same path for -cin and -cout, so they update the map in place,
 * while randinit only writes it.
 */
#include "PlugIns/DataBase/NIVRA/CommandLines.h"

#include "PlugIns/DataBase/NIVRA/Config.h"

namespace
{

std::string Option(const char* name, const std::string& value)
{
    return std::string(" ") + name + ' ' + QuoteArgument(value);
}

// Blanks around a training value were typed by accident, and quoting would make them part of it.
std::string TrainingOption(const char* name, const CIniFile& store, const char* key)
{
    std::string value = config::GetText(store, key);
    // For a value of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased. The option then carries "" as its value.
    value.erase(value.find_last_not_of(" \t") + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    return Option(name, value);
}

std::string SizeOption(const char* name, const CIniFile& store, const char* key)
{
    return Option(name, std::to_string(config::GetNumber(store, key)));
}

std::string MapOption(const char* name, const CIniFile& store)
{
    return Option(name, config::GetText(store, config::kMap));
}

std::string ProgramOnData(const char* program, const CIniFile& store)
{
    // Folder and program are joined before quoting, so that a folder with blanks still yields a
    // single argument.
    return QuoteArgument(config::GetText(store, config::kPakDir) + '/' + program + ".exe") +
           Option("-din", config::DataPath(store));
}

} // namespace

std::string RandinitCommand(const CIniFile& store)
{
    return ProgramOnData("randinit", store) + MapOption("-cout", store) +
           SizeOption("-xdim", store, config::kNodeX) + SizeOption("-ydim", store, config::kNodeY) +
           TrainingOption("-topol", store, config::kTopology) +
           TrainingOption("-neigh", store, config::kNeighbourhood) + Option("-rand", "0");
}

std::string VsomCommand(const CIniFile& store, TrainingStep step)
{
    const bool isOrdering = step == TrainingStep::kOrdering;
    return ProgramOnData("vsom", store) + MapOption("-cin", store) + MapOption("-cout", store) +
           TrainingOption("-rlen", store, isOrdering ? config::kRlen1 : config::kRlen2) +
           TrainingOption("-alpha", store, isOrdering ? config::kAlpha1 : config::kAlpha2) +
           TrainingOption("-radius", store, isOrdering ? config::kRadius1 : config::kRadius2);
}

std::string QerrorCommand(const CIniFile& store)
{
    return ProgramOnData("qerror", store) + MapOption("-cin", store) + Option("-v", "0");
}

std::string VcalCommand(const CIniFile& store)
{
    return ProgramOnData("vcal", store) + MapOption("-cin", store) + MapOption("-cout", store);
}

std::string VisualCommand(const CIniFile& store)
{
    return ProgramOnData("visual", store) + MapOption("-cin", store) +
           Option("-dout", config::ResultPath(store)) + Option("-noskip", "1");
}

std::string QuoteArgument(const std::string& argument)
{
    // An empty argument needs the quotes, or it would vanish from the line. A path such as
    // C:\maps\a.cod passes unchanged, backslashes included.
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;

    // Backslashes are plain, except before a quote: there each is doubled.
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument)
    {
        // The backslashes before the quote are already written once; the append doubles them and
        // adds one to escape the quote. One backslash and a quote thus become three backslashes
        // and a quote.
        if (c == '"')
            quoted.append(backslashes + 1, '\\');
        quoted += c;
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    // Trailing backslashes are doubled because the closing quote follows them and would otherwise
    // be escaped.
    return quoted.append(backslashes, '\\') + '"';
}
