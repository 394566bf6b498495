/*
 * Times the filling of an object list with copies of one object that has a 32 x 32 mask and image.
 * The ratio compares the time per object for 10,000 and 100,000 copies, so it rises if adding gets
 * slower as the list grows. Releasing the list is kept out of the time.
 */
#include "bench/Ratios.h"
#include "framework/Collection.h"

#include <malloc.h>
#include <memory>

namespace
{

void AddObjects(benchmark::State& state)
{
    CImageObject object;
    object.GetMask()->Create(32, 32, 1);
    object.GetImage()->Create(32, 32, kImageGrey8, 0, 0);
    object.SetFeatureInt("Area", 800);

    while (state.KeepRunning())
    {
        auto list = std::make_unique<CObjectList>();
        for (int i = 0; i < state.range(0); ++i)
            list->Add(object);

        state.PauseTiming();
        list.reset();
        // Both sizes start on fresh memory; otherwise only the small one would find its pages mapped.
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AddObjects)->Arg(10000)->Arg(100000)->UseRealTime();

const Ratio kGrowth("adding an object, among 100,000 / among 10,000 (goal: at most 2)", "AddObjects/100000",
                    "AddObjects/10000");

} // namespace
