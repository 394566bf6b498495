// The command lines of the SOM_PAK programs, from the configuration.
#pragma once

#include "framework/IniFile.h"

#include <string>

enum class TrainingStep
{
    kOrdering,
    kFineTuning,
};

std::string RandinitCommand(const CIniFile& store);
std::string VsomCommand(const CIniFile& store, TrainingStep step);
std::string QerrorCommand(const CIniFile& store);
std::string VcalCommand(const CIniFile& store);
std::string VisualCommand(const CIniFile& store);

/// As it must stand in a command line to arrive as one argument; unchanged if it already would.
std::string QuoteArgument(const std::string& argument);
