/*
 * Checks when a plug-in's entry point runs, by comparing the text it traces with what is expected.
 */
#include "tests/support/Libraries.h"

#include "platform/classlib/Extension.h"

#include <thread>

namespace
{

constexpr WORD kVersionType = 16;

TEST(Libraries, DllMainRunsAtTheFirstLoadAndTheLastUnload)
{
    // The second round shows that the last unload was real, since the library must initialise
    // again.
    for (int round = 0; round < 2; ++round)
    {
        const std::string trace = TraceOf([] {
            const CLibrary first("Polar");
            {
                const CLibrary second("Polar");
                // Windows also calls DllMain when a thread starts or ends; the trace must show
                // nothing of that.
                std::thread([] {}).join();
            }
            EXPECT_NE(FindResourceInChain(kVersionType, 1).module, nullptr);
            EXPECT_EQ(FindResourceInChain(kVersionType, 2).module, nullptr);
        });
        EXPECT_EQ(trace, "Polar.DLL Initializing!\nPolar.DLL Terminating!\n");
        EXPECT_EQ(FindResourceInChain(kVersionType, 1).module, nullptr);
    }
}

TEST(Libraries, ARefusalFailsTheLoad)
{
    const std::string path = TestFilePath("Refusing" PLUGIN_SUFFIX);
    EXPECT_EQ(TraceOf([&] { EXPECT_EQ(LoadLibraryA(path.c_str()), nullptr); }), "reason 1\nreason 0\n");
}

} // namespace
