// Times depend on the machine, so every speed goal is a ratio of two times from one run.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

/// Has the run end with the time per item of one benchmark divided by that of another. Both must
/// call SetItemsProcessed(); they are named by function and argument, as "AddObjects/10000".
struct Ratio
{
    Ratio(const std::string& text, const std::string& numerator, const std::string& denominator);
};
