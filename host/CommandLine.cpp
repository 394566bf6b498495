/*
 * Turns the words of the command line into a CommandLine or throws a CFailure that says what is
 * wrong. The first word selects the command, which decides what options the loop over the
 * remaining words accepts. Once all words are read, a last check looks for parts that the command
 * still lacks. Number parsing is shared with the marking dialogue in the channel.
 */
#include "host/CommandLine.h"

#include "host/Failure.h"

#include <algorithm>
#include <charconv>
#include <climits>

// The option names, ranges and feature names are repeated here by hand, so a change to the parser
// or to the features set in host/Objects.cpp needs one here too.
const char kHelpText[] =
    R"(plughost stands in for the image-analysis application that the plug-ins are made for.

  plughost info PLUGIN                      shows the plug-in's kind and version text
  plughost setup PLUGIN --settings FILE     calls its SetupDll with FILE
  plughost run PLUGIN... --image FILE [--image FILE]... --out DIR
               [--settings FILE] [--threshold N] [--dark] [--min-area N]

PLUGIN is the path of a library, such as Polar.so or NIVRA.dll.

run finds the objects in the images and hands them to each plug-in, in the order given. After one
that failed or was stopped no other runs, and no results are written.

  --image FILE      a TIFF file (.tif, .tiff), or a text file of grey levels with no dot in its
                    path; at most 4096 pixels a side, read with 8 bits
  --out DIR         receives objects.csv, with each object's box and features, and after a feature
                    plug-in each object's image as object-N.tif (N is its index, from 0);
                    files of those names are replaced, and all others stay
  --settings FILE   the settings for the plug-ins, as written by setup
  --threshold N     objects are the 8-connected regions brighter than N (0 to 255, default 127)
  --dark            objects are the regions of all the other pixels
  --min-area N      leaves out objects of fewer than N pixels (default 1)

Each object has the features OriginalImage, Area, Width, Height, MeanGrey, Elongation (0 for a
disc, towards 1 for a rod) and Compactness (1 for a disc, towards 0 for a rod or a thin ring).

When a plug-in wants objects marked, they are listed: answer with one line of their numbers, or an
empty one for none. The end of input stops the plug-in, as does Ctrl-C. A second Ctrl-C ends
plughost at once.

Exit status: 0 done; 1 a plug-in failed or was stopped; 2 a wrong command line, or a file that
cannot be read or written.
)";

namespace
{

// Being noreturn, it may stand at the end of ParseCommand() in place of a return value. The
// failure carries the default status, kExitBadInput.
[[noreturn]] void Refuse(const std::string& cause)
{
    throw CFailure(cause + " (see plughost --help)");
}

CommandLine::Command ParseCommand(const std::string& word)
{
    if (word == "info")
        return CommandLine::kInfo;
    if (word == "setup")
        return CommandLine::kSetup;
    if (word == "run")
        return CommandLine::kRun;
    Refuse("unknown command '" + word + "'");
}

// Reports the first thing missing only. Later code relies on it: info and setup use plugins[0]
// without looking at the size.
void CheckComplete(const CommandLine& line, const std::string& command)
{
    if (line.plugins.empty())
        Refuse(command + " needs a plug-in");
    if (line.command != CommandLine::kRun && line.plugins.size() > 1)
        Refuse(command + " takes only one plug-in");
    if (line.command == CommandLine::kSetup && line.settings.empty())
        Refuse("setup needs --settings FILE");
    if (line.command == CommandLine::kRun && line.images.empty())
        Refuse("run needs --image FILE");
    if (line.command == CommandLine::kRun && line.outFolder.empty())
        Refuse("run needs --out DIR");
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    if (arguments.empty())
        Refuse("no command given");
    // Asking for help wins wherever it stands, even as the value of an option or after a wrong
    // word. The untouched line already has the command kHelp.
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end())
        return line;

    line.command = ParseCommand(arguments[0]);
    const bool isRun = line.command == CommandLine::kRun;
    for (std::size_t i = 1; i < arguments.size(); ++i)
    {
        const std::string& word = arguments[i];
        // Moves the loop's own index, so that the value is not read again as a word: with --out at
        // 3 it returns word 4, and the loop goes on at 5. The end is tested before the element is
        // read. An empty value is refused, as an empty string stands for an option not given.
        const auto value = [&] {
            if (++i == arguments.size() || arguments[i].empty())
                Refuse(word + " needs a value");
            return arguments[i];
        };
        // By the time the message is built, value() has moved the index to the number, so
        // arguments[i] is the text at fault.
        const auto number = [&](int max) {
            const std::optional<int> parsed = ParseNumber(value(), max);
            if (!parsed)
                Refuse(word + " needs a number from 0 to " + std::to_string(max) + ", not '" + arguments[i] +
                       "'");
            return *parsed;
        };

        // A search from position 0 backwards can only match at the start, so this tests for a
        // leading dash without scanning the word. Plug-ins and images pile up in the order given,
        // while of other repeated options the last value counts. An option that belongs to another
        // command falls through to the refusal.
        if (word.rfind('-', 0) != 0)
            line.plugins.push_back(word);
        else if (word == "--settings" && line.command != CommandLine::kInfo)
            line.settings = value();
        else if (word == "--image" && isRun)
            line.images.push_back(value());
        else if (word == "--out" && isRun)
            line.outFolder = value();
        else if (word == "--threshold" && isRun)
            line.segmentation.threshold = number(255);
        else if (word == "--dark" && isRun)
            line.segmentation.dark = true;
        else if (word == "--min-area" && isRun)
            line.segmentation.minArea = number(INT_MAX);
        else
            Refuse(arguments[0] + " has no option '" + word + "'");
    }
    CheckComplete(line, arguments[0]);
    return line;
}

// std::from_chars skips no blanks and takes no plus sign, but does take a minus, hence the test
// for numbers below 0. Stopping early refuses "12a"; empty text and numbers too large for an int
// come back as errors. With a limit of 255, "255" passes and "256" does not.
std::optional<int> ParseNumber(const std::string& text, int max)
{
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number < 0 || number > max)
        return std::nullopt;
    return number;
}
