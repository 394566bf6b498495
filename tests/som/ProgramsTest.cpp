/*
 * Runs the map programs as a user would, on small files in a scratch folder, and compares their
 * output with values worked out by hand. Execute() turns one line into a command, and Output()
 * also expects success and returns the file "out", so its commands must write there. The SomMap
 * tests call som::CMap directly for what the programs' text does not show.
 */
#include "tests/support/Programs.h"

#include "som/Files.h"

#include <iterator>
#include <random>
#include <sstream>

namespace
{

using namespace testing;
using Som = CFileTest;

// A program's name and its options, with blanks between them; '' is the empty word.
Outcome Execute(const std::string& line)
{
    std::istringstream words(line);
    Strings command(std::istream_iterator<std::string>(words), {});
    command[0] = ProgramPath("som/" + command[0]);
    // Splitting at blanks cannot yield an empty word, so '' stands for it until here.
    std::replace(command.begin(), command.end(), std::string("''"), std::string());
    return RunProgram(command);
}

std::string Output(const std::string& line)
{
    EXPECT_THAT(Execute(line), Succeeds());
    return ReadText("out");
}

TEST_F(Som, PlacesLabelsAndMeasuresVectors)
{
    WriteBytes(
        "map",
        "# a comment\r\n2 hexa 2 2 bubble\r\n\r\n0 0 stale\r\n10 0 kept\r\n# another\n0 10\n10 10 stale");
    WriteBytes("data", "2\n\n3 4 b first\n0 0 a\n+0 1e0 a\nx 9 c\nx x d\n\t10  0 \n");

    // The first vector, 3 4, lies 5 from node (0, 0). "x 9" is 1 away from both upper nodes by its
    // known component, and the first of them, (0, 1), wins. A vector with nothing known still gets
    // a line, because of -noskip.
    EXPECT_EQ(
        Output("visual -din data -cin map -dout out -noskip 1"),
        "3 hexa 2 2 bubble\n0 0 5 stale\n0 0 0 stale\n0 0 1 stale\n0 1 1\n-1 -1 -1 EMPTY_LINE\n1 0 0 kept\n");
    // Old labels go. Node (0, 0) wins one "b" and two "a", so "a" prevails; the vector at 10 0 has
    // no label, so "kept" disappears too.
    EXPECT_EQ(Output("vcal -din data -cin map -cout out"), "2 hexa 2 2 bubble\n0 0 a\n10 0\n0 10 c\n10 10\n");
    // The mean of 5, 0, 1, 1 and 0 is 7 / 5; the vector without components does not count.
    EXPECT_EQ(Execute("qerror -din data -cin map -v 0").out, "1.400000\n");

    WriteBytes("data", "2\n");
    EXPECT_EQ(Output("visual -din data -cin map -dout out -noskip 1"), "3 hexa 2 2 bubble\n");

    // Nodes are stored row by row: value 4 is node 4, which at width 3 is x = 1, y = 1.
    WriteBytes("map", "1 rect 3 2 bubble\n0\n1\n2\n3\n4\n5\n");
    WriteBytes("data", "1\n2\n4\n");
    EXPECT_EQ(Output("visual -din data -cin map -dout out"), "3 rect 3 2 bubble\n2 0 0\n1 1 0\n");
}

TEST_F(Som, TrainingMovesTheWinnersNeighbours)
{
    // Node (1, 0) wins. The second component is missing, so it must stay.
    const std::string nodes = "0 7\n4 7\n0 7\n0 7\n0 7\n0 7\n";
    // At rate 0.5 towards 8, the winner goes from 4 to 6 and a neighbour from 0 to 4. With two
    // steps the second has rate 0.25, giving 6.5 and 5, and its smaller radius no longer reaches
    // the diagonal nodes, which stay at 4. The gaussian scales the rate by exp(-d² / 2r²): 4 *
    // 0.60653 = 2.42612 beside the winner and 4 * 0.36788 = 1.47152 diagonally.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"2 hexa 3 2 bubble\n", "-rlen 1 -radius 1", "4 7\n6 7\n4 7\n4 7\n4 7\n0 7\n"},
        {"2 rect 3 2 bubble\n", "-rlen 1 -radius 1", "4 7\n6 7\n4 7\n0 7\n4 7\n0 7\n"},
        {"2 rect 3 2 bubble\n", "-rlen 2 -radius 1.5", "5 7\n6.5 7\n5 7\n4 7\n5 7\n4 7\n"},
        {"2 rect 3 2 gaussian\n", "-rlen 1 -radius 1",
         "2.42612 7\n6 7\n2.42612 7\n1.47152 7\n2.42612 7\n1.47152 7\n"},
        {"2 rect 3 2 gaussian\n", "-rlen 1 -radius 0", "0 7\n6 7\n0 7\n0 7\n0 7\n0 7\n"},
    };
    // The vector without components comes first, and must not use up the only step of "-rlen 1".
    WriteBytes("data", "2\nx x\n8 x\n");
    for (const auto& [header, options, trained] : cases)
    {
        // The map is read from and written to the same file, so each case needs it fresh.
        WriteBytes("out", header + nodes);
        EXPECT_EQ(Output("vsom -din data -cin out -cout out -alpha 0.5 " + options), header + trained);
    }
}

TEST(SomMap, TrainingReachesEveryBlockAndSparesTheFillers)
{
    som::CMap map(1, {20, 1});
    // Adding even a zero change would turn -0 into +0, so the sign shows whether a node out of
    // reach was touched.
    map.Component(0, 0) = -0.0f;
    map.Component(16, 0) = 6;
    map.Train({{{8}, ""}}, 1, 0.5, 1);
    for (int node = 0; node < 20; ++node)
        EXPECT_EQ(map.Component(node, 0), node == 16 ? 7 : node == 15 || node == 17 ? 4 : 0) << node;
    EXPECT_TRUE(std::signbit(map.Component(0, 0)));
    // One past the last of the 20 nodes, so a filler, which must be infinite.
    EXPECT_EQ(map.Component(20, 0), INFINITY);
}

TEST_F(Som, InitialisationStaysBetweenTheExtremes)
{
    WriteBytes("data", "3\n-5 x x\n-3 7 x\n");
    const std::string command =
        "randinit -din data -cout out -xdim 20 -ydim 5 -topol rect -neigh gaussian -rand ";
    EXPECT_EQ(Output(command + "5"), Output(command + "5"));
    // Seed 0 gives another map at each run, while any other tested seed must repeat.
    EXPECT_NE(Output(command + "0"), Output(command + "0"));
    // This run has to be the last: its file is read below, and its fixed seed makes the check of
    // the spread repeatable.
    EXPECT_THAT(Output(command + "1"), StartsWith("3 rect 20 5 gaussian\n"));

    const som::CMap map = som::ReadCodebook("out");
    std::vector<float> first;
    for (int node = 0; node < 100; ++node)
    {
        first.push_back(map.Component(node, 0));
        // The second component is only ever 7, so both extremes are 7; the third is never known
        // and becomes 0.
        EXPECT_EQ(std::pair(map.Component(node, 1), map.Component(node, 2)), std::pair(7.0f, 0.0f));
    }
    // Some of the 100 values must fall in the lowest and some in the highest quarter of the range
    // from -5 to -3.
    EXPECT_THAT(first, AllOf(Each(AllOf(Ge(-5), Le(-3))), Contains(Lt(-4.5)), Contains(Gt(-3.5))));
}

TEST_F(Som, BadInputGivesOneLineAndKeepsTheOldOutput)
{
    const std::string init = "randinit -din data -cout out -xdim 2 -ydim 2 -topol hexa -neigh bubble ";
    const std::string train = "vsom -din data -cin map -cout out -rlen 500 -alpha 0.5 -radius 1 ";
    const std::string data = "2\n1 2\n";
    const std::string map = "2 hexa 1 1 bubble\n0 0\n";
    // An option given twice takes its last value, so a case appends its bad one to a good command.
    // Blank lines count in the line numbers, and a file that ends too early is reported at the
    // line after its last. A rate of 100 throws the node about 99 times as far off at each early
    // step, until a float overflows.
    const struct
    {
        std::string command, data, map, cause;
    } cases[] = {
        {init + "-xdim -3", data, map, "-xdim needs a whole number of at least 1, not '-3'"},
        {init + "-xdim 99999 -ydim 99999", data, map, "too large"},
        {init + "-topol round", data, map, "hexa or rect"},
        {init + "-what 1", data, map, "unknown option '-what'"},
        {init, "2\nx x\n", map, "data: holds no vector"},
        {init, "0\n", map, "data, line 1: the dimension must be"},
        {init, "", map, "data, line 1: the dimension is missing"},
        {train + "-alpha ''", data, map, "-alpha needs a value"},
        {train + "-radius 1x", data, map, "not '1x'"},
        {train + "-alpha 100", data, map, "beyond all bounds"},
        {train + "-din missing", data, map, "missing: cannot be opened"},
        {train + "-cout missing/out", data, map, "missing/out: cannot be written"},
        {train, "2\n1 2\n\n3\n", map, "data, line 4: only 1 of 2 components"},
        {train, "2\n1 nan\n", map, "data, line 2: 'nan' is not a number"},
        {train, "3\n1 2 3\n", map, "data, line 1: the dimension is 3, but the map's is 2"},
        {train, data, "2 hexa 1\n", "map, line 1: the height is missing"},
        {train, data, "2 hexa 2 1 bubble\n0 0\n", "map, line 3: the file ends after 1 of 2 nodes"},
        {train, data, "2 hexa 99999 99999 bubble\n", "map, line 1: the map is too large"},
        {train, data, "2 hexa 1 1 bubble\n0 x\n", "map, line 2: 'x' is not a number"},
        {train, data, map + "1 1\n", "map, line 3: more than 1 nodes"},
    };
    WriteBytes("out", "old");
    for (const auto& c : cases)
    {
        WriteBytes("data", c.data);
        WriteBytes("map", c.map);
        EXPECT_THAT(Execute(c.command), FailsWith(1, c.cause));
        EXPECT_EQ(ReadBytes("out"), "old");
    }
}

TEST(SomMap, TheWinnerIsTheNearestNodeAtAnyScale)
{
    // The standard fixes this generator's sequence, so the map is the same on every system.
    std::mt19937 random(1);
    // At 1e25 the squares of the differences exceed a float's range, so a plain sum of float
    // squares would make the distances infinite.
    for (const float scale : {1.0f, 1e25f})
    {
        som::CMap map(5, {7, 5});
        for (int node = 0; node < 35; ++node)
            for (int index = 0; index < 5; ++index)
                map.Component(node, index) = scale * static_cast<float>(random() % 1000);

        for (int node = 0; node < 35; ++node)
        {
            // One component is missing and the other four are each off by `scale`, so the distance
            // is sqrt(4) * scale, or 2 after the division.
            som::Vector vector;
            for (int index = 0; index < 5; ++index)
                vector.components.push_back(index == node % 5 ? som::kMissing
                                                              : map.Component(node, index) + scale);
            EXPECT_EQ(map.FindWinner(vector).node, node);
            EXPECT_NEAR(map.FindWinner(vector).distance / scale, 2, 1e-3);
        }
    }
}

} // namespace
