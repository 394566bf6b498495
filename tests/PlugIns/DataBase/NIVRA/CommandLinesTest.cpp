/*
 * Builds the command lines of the five map programs from a sample configuration and compares them
 * as whole strings. The settings are then overwritten with awkward values to show what is quoted,
 * trimmed or cut.
 */
#include "PlugIns/DataBase/NIVRA/CommandLines.h"

#include "PlugIns/DataBase/NIVRA/Config.h"
#include "tests/support/Programs.h"

namespace
{

TEST(CommandLines, FollowTheConfigurationAndQuoteOnlyWhatNeedsIt)
{
    CIniFile store;
    store.SetFileName(SamplePath("train.ini"));
    ASSERT_TRUE(store.Load());
    // The part that four of the programs share; randinit has no -cin.
    const std::string files = ".exe -din shapes.cod.dat -cin shapes.cod ";
    EXPECT_EQ(RandinitCommand(store), "som/randinit.exe -din shapes.cod.dat -cout shapes.cod -xdim 3 -ydim 3 "
                                      "-topol hexa -neigh bubble -rand 0");
    // The two training steps differ only in length, rate and radius.
    EXPECT_EQ(VsomCommand(store, TrainingStep::kOrdering),
              "som/vsom" + files + "-cout shapes.cod -rlen 1000 -alpha 0.05 -radius 3");
    EXPECT_EQ(VsomCommand(store, TrainingStep::kFineTuning),
              "som/vsom" + files + "-cout shapes.cod -rlen 5000 -alpha 0.02 -radius 1");
    EXPECT_EQ(QerrorCommand(store), "som/qerror" + files + "-v 0");
    EXPECT_EQ(VcalCommand(store), "som/vcal" + files + "-cout shapes.cod");
    EXPECT_EQ(VisualCommand(store), "som/visual" + files + "-dout shapes.cod.res -noskip 1");

    // A space inside or in front of a path is kept and calls for quotes, also in the data file's
    // name derived from the map's. "10abc" is cut to 10 and -3 passes unchanged. The topology
    // loses its blanks, and a blank neighbourhood becomes "", so that -neigh still has a value.
    for (const auto& [key, value] : {std::pair{config::kPakDir, R"(C:\my tools)"},
                                     {config::kMap, " a.cod"},
                                     {config::kNodeX, "10abc"},
                                     {config::kNodeY, "-3"},
                                     {config::kTopology, " \thexa "},
                                     {config::kNeighbourhood, " "}})
        store.SetString(config::kSection, key, value, true);
    EXPECT_EQ(RandinitCommand(store), R"("C:\my tools/randinit.exe" -din " a.cod.dat" -cout " a.cod" )"
                                      R"(-xdim 10 -ydim -3 -topol hexa -neigh "" -rand 0)");
}

} // namespace
