/*
 * Runs the host as a user would, with NIVRA and then Polar, and judges it by its status, output,
 * message boxes and files. Answers are queued on m_user before a run. The first test is one chain:
 * marking writes the labels, a second run trains from them, and the third classifies with the map
 * that the second left.
 */
#include "tests/host/Project.h"

#include <sstream>

namespace
{

using namespace testing;
using EndToEnd = CProjectTest;

Strings Lines(const std::string& path)
{
    Strings lines;
    std::istringstream text(ReadText(path));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

std::string NumbersOf(const std::string& shape)
{
    // Object numbers are line indexes in first.txt, so the answer holds as long as objects are
    // found in that order.
    const Strings shapes = Lines(SamplePath("first.txt"));
    std::string numbers;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        numbers += shapes[i] == shape ? std::to_string(i) + ' ' : "";
    return numbers;
}

// Of the objects in the table, how many have their true shape as their last feature but Polar's.
int CountRight(const std::string& truthFile)
{
    const Strings shapes = Lines(SamplePath(truthFile));
    const Strings table = Lines("out/objects.csv");
    // The header takes one line, so object i is in line i + 1.
    EXPECT_EQ(table.size(), shapes.size() + 1);
    int right = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        right += Value(table.at(i + 1), EndsWith(',' + shapes[i] + ",Polar"));
    return right;
}

TEST_F(EndToEnd, MarksTrainsTrainsAgainAndClassifies)
{
    // Object 24 is one past the last and x is no number. Both entries are refused and asked for
    // again, so the three lists that follow still go to disc, rod and ring.
    m_user.Mark("0 24").Mark("1 x").Mark(NumbersOf("disc")).Mark(NumbersOf("rod")).Mark(NumbersOf("ring"));
    const Outcome marked = m_user.Run(Command("first.tif"));
    ASSERT_THAT(marked, Succeeds());
    EXPECT_THAT(marked.out,
                StartsWith("NIVRA is started\nMarking disc\nMarking rod\nMarking ring\nInitializing map\n"
                           "Traninig step 1\nTraninig step 2\nQuantization error: 0.0"));
    EXPECT_THAT(marked.err,
                AllOf(HasSubstr("'24' is no number"), HasSubstr("'x' is no number"), Not(HasSubstr("%"))));
    EXPECT_EQ(CountRight("first.txt"), 24);

    const std::string labels = ReadBytes("shapes.inp");
    // Without its map the run has to train anew. No marks are queued, so the labels must come from
    // shapes.inp.
    std::remove("my map.cod");
    ASSERT_THAT(m_user.Answer(IDYES).Run(Command("first.tif")), Succeeds());
    EXPECT_EQ(ReadBytes("shapes.inp"), labels);

    Configure("NIVRA_COLLECT", "0");
    ASSERT_THAT(m_user.Run(Command("second.tif")), Succeeds());
    EXPECT_GE(CountRight("second.txt"), 57);
}

TEST_F(EndToEnd, NothingRunsAndNothingIsWrittenAfterAStopOrAFailure)
{
    const auto endsWith = [](const std::string& cause) {
        return AllOf(Field(&Outcome::status, 1),
                     Field(&Outcome::err, EndsWith(cause + "; no results are written\n")));
    };
    EXPECT_THAT(m_user.Mark("1").Run(Command("first.tif")), endsWith("was stopped"));
    EXPECT_EQ(ReadText("shapes.inp"), "<missing>");

    // The marking gets all its answers here, so it is a map program that rejects the -3.
    Configure("NIVRA_NODE_X", "-3");
    EXPECT_THAT(m_user.Mark("1").Mark("").Mark("").Run(Command("first.tif")), endsWith("failed"));
    EXPECT_THAT(m_user.GetBoxes().back(), HasSubstr("-xdim needs a whole number of at least 1"));
    EXPECT_THAT(ListFolder("out"), IsEmpty());
}

} // namespace
