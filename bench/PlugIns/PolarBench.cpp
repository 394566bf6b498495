/*
 * Times the polar images of 2000 random objects, made by a reference implementation and by
 * ExtractFeature of the Polar library. Both go through one function that builds the same
 * collection from a fixed seed, so their ratio compares equal work. Each is run with and without
 * fresh memory for the results, and each of the two cases has its own ratio.
 */
#include "bench/Ratios.h"
#include "tests/PlugIns/Features/Polar/Reference.h"
#include "tests/support/Images.h"
#include "tests/support/Libraries.h"

#include <malloc.h>

namespace
{

// With the argument 1 the results go to memory that the system has yet to map, as in a host's first
// call; with 0 they replace those of the call before.
template <class Extract>
void Measure(benchmark::State& state, Extract extract)
{
    constexpr int kObjects = 2000;
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    CCollection collection;
    collection.GetImages()->Add(RandomImage(2048, kImageGrey8, random));
    for (int i = 0; i < kObjects; ++i)
    {
        // x is at most 1967 and the box adds at most 19 + 60 = 79, so its last column is at most
        // 2046. Boxes are 20 to 80 pixels wide, and likewise high.
        const int x = below(2048 - 80);
        const int y = below(2048 - 80);
        collection.GetObjects()->Add(
            RandomObject(MakeBox(x, x + 19 + below(61), y, y + 19 + below(61)), random));
    }

    // Not timed: with 0, even the first timed call then finds earlier results to replace.
    extract(&collection);
    while (state.KeepRunning())
    {
        if (state.range(0) != 0)
        {
            state.PauseTiming();
            // The old results have to go first, as malloc_trim can return only memory that is
            // already free.
            for (int i = 0; i < kObjects; ++i)
                collection.GetObjects()->GetObject(i)->GetImage()->Create(1, 1, kImageGrey8, 0, 0);
            malloc_trim(0);
            state.ResumeTiming();
        }
        extract(&collection);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void PolarStraightforward(benchmark::State& state)
{
    Measure(state, ReferenceExtractFeature);
}
BENCHMARK(PolarStraightforward)->Arg(0)->Arg(1)->UseRealTime();

void PolarPlugin(benchmark::State& state)
{
    const CLibrary library("Polar");
    Measure(state, [&](CCollection* collection) { library.Call("ExtractFeature", collection); });
}
BENCHMARK(PolarPlugin)->Arg(0)->Arg(1)->UseRealTime();

const Ratio kSpeedUp("polar images, straightforward / ExtractFeature (goal: at least 25)",
                     "PolarStraightforward/0", "PolarPlugin/0");
const Ratio kColdSpeedUp("the same, with the results in fresh memory", "PolarStraightforward/1",
                         "PolarPlugin/1");

} // namespace
