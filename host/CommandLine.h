#pragma once

#include "host/Objects.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine
{
    enum Command
    {
        kHelp,
        kInfo,
        kSetup,
        kRun,
    };

    Command command = kHelp;
    std::vector<std::string> plugins;
    std::vector<std::string> images;
    std::string outFolder;
    std::string settings; ///< empty if not given
    Segmentation segmentation;
};

extern const char kHelpText[];

/// `arguments` are those after the program's name. Throws CFailure.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

/// The number if all of `text` is one, from 0 to `max`.
std::optional<int> ParseNumber(const std::string& text, int max);
