/*
 * Times the start of a program and the analysis of a large collection by the NIVRA library, and
 * declares a ratio for each. A command that ends at once is set against a sleep of 100 ms, so the
 * goal of 0.2 leaves a launch less than 20 ms. The analysis runs on 10,000 and on 100,000 objects;
 * its ratio compares times per object, so a value near 1 means that the total grows in proportion
 * to their number.
 */
#include "PlugIns/DataBase/NIVRA/Redirector.h"
#include "bench/Ratios.h"
#include "framework/Collection.h"
#include "tests/support/Libraries.h"

#include <random>
#include <thread>

namespace
{

void PollInterval(benchmark::State& state)
{
    while (state.KeepRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PollInterval)->UseRealTime();

void ExecuteTrue(benchmark::State& state)
{
    std::string output;
    while (state.KeepRunning())
    {
        if (!ExecuteCommand("true", &output))
            state.SkipWithError("the program failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ExecuteTrue)->UseRealTime();

const Ratio kLatency("running a program that ends at once / the poll interval (goal: under 0.2)",
                     "ExecuteTrue", "PollInterval");

// Settings, map and objects are made before the loop, so only the library call is timed. The fixed
// seed gives the same values in every run.
void AnalyzeObjects(benchmark::State& state)
{
    constexpr int kFeatures = 16;
    const CScratchFolder folder;
    std::mt19937 random(1);
    std::uniform_real_distribution<double> value;

    std::string config = "[NIVRA_CONFIG]\nSOM_PAK_DIR=" BIN_DIR "/som\nNIVRA_PAK_MAP=map\n";
    for (int k = 0; k < kFeatures; ++k)
        config += 'P' + std::to_string(k) + "=Feature" + std::to_string(k) + '\n';
    WriteBytes("nivra.ini", config);
    std::string map = std::to_string(kFeatures) + " hexa 20 15 bubble\n";
    // Writes 20 * 15 = 300 lines of 16 numbers: k = 16, 32 and so on each end a line with its
    // label.
    for (int k = 1; k <= 20 * 15 * kFeatures; ++k)
        map += std::to_string(value(random)) + (k % kFeatures == 0 ? " label\n" : " ");
    WriteBytes("map", map);

    CCollection collection;
    collection.GetSettings()->SetString("NIVRA_CONFIG", "NIVRA_INI_CONF_PATH", "nivra.ini", true);
    for (int i = 0; i < state.range(0); ++i)
    {
        CImageObject object;
        for (int k = 0; k < kFeatures; ++k)
            object.SetFeatureDouble("Feature" + std::to_string(k), value(random));
        collection.GetObjects()->Add(object);
    }

    const CLibrary library("NIVRA");
    while (state.KeepRunning())
    {
        if (library.Call("Analyze", &collection) != 1)
            state.SkipWithError("the analysis failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AnalyzeObjects)->Arg(10000)->Arg(100000)->Iterations(3)->UseRealTime();

const Ratio kGrowth("analysing an object, among 100,000 / among 10,000 (goal: at most 1.5)",
                    "AnalyzeObjects/100000", "AnalyzeObjects/10000");

} // namespace
