/*
 * Runs the analysis on three objects and checks the files, features, progress and message boxes
 * that it leaves. The fixture writes a map whose dimension fits and a canned result, which the run
 * gets back as the result file. Each test then spoils one input or sets a stop before it calls
 * Analyze().
 */
#include "tests/PlugIns/DataBase/NIVRA/Workflow.h"

#include "tests/support/Locale.h"

namespace
{

using namespace testing;

const std::string kHeader = "3 hexa 3 2 bubble\n";
// Fields are parted by spaces alone, so the second line reads as -1, "x\t1" and 1e300 and has no
// label. What is no number counts as 0, as "z" does in the third line. There is no object for the
// fourth.
const std::string kResult = kHeader + "3 4 0.25 cell more\r\n  -1  x\t1 1e300 \n1 2 z b\nnot read\n";

class Analysis : public CWorkflowTest
{
protected:
    Analysis()
    {
        WriteBytes("map", " 2 hexa");
        WriteBytes("canned", kResult);
    }

    void ExpectFailure(const std::string& text)
    {
        EXPECT_EQ(Analyze(), 0);
        EXPECT_THAT(m_user.GetBoxes(), ElementsAre(StartsWith(ErrorBox(text))));
    }
};

TEST_F(Analysis, GivesEachObjectItsNodeAndLabel)
{
    // Numbers must keep their decimal point even where the locale has a comma.
    const CDecimalComma locale;
    EXPECT_EQ(Analyze(), 1);
    EXPECT_EQ(ReadText("map.dat"), "2\n"
                                   "               0                x \n"
                                   "               1                x \n"
                                   "               2                x \n");
    EXPECT_THAT(Feature("Node_info"), ElementsAre("(x=3,y=4,z=0.250000)",
                                                  AllOf(StartsWith("(x=-1,y=0,z=1000"), EndsWith(".000000)")),
                                                  "(x=1,y=2,z=0.000000)"));
    EXPECT_EQ(Feature("Label"), (Strings{"cell", "unkn", "b"}));
    EXPECT_EQ(ReadText("map.save"), "img.tif 15 22 cell\nimg.tif 35 22 unkn\nimg.tif 55 22 b\n");
    EXPECT_EQ(m_stage, 4);
    // Half of the range for the first phase, then two of three objects in the second: 50 + 50 * 2
    // / 3 = 83.3.
    EXPECT_FLOAT_EQ(m_percent, 50 + 100.0f / 3);
    EXPECT_THAT(m_user.GetBoxes(), IsEmpty());
}

TEST_F(Analysis, RefusesAMapThatDoesNotFit)
{
    // The objects have two features, so 3 does not fit; the others give no dimension or one beyond
    // the range of int.
    for (const char* map : {"3 hexa", "hexa", "", "99999999999"})
    {
        WriteBytes("map", map);
        ExpectFailure("Different dimensionality for par and cod files");
    }
    // A name without a file, a folder and an empty path.
    for (const char* path : {"missing", "pak", ""})
    {
        Configure("NIVRA_PAK_MAP", path);
        ExpectFailure("Can not open cod file to check dimensionality");
    }
    // The refusal must come before the data file is written, so there is no map.dat.
    EXPECT_EQ(ListFolder(), (Strings{"canned", "map", "nivra.ini", "pak"}));
}

TEST_F(Analysis, RefusesADamagedResult)
{
    const std::string badHeader = "Problem with format of the result file (first line)";
    const std::string badLine = "Problem with informatoion for object 1";
    // The result, the error and what map.save holds afterwards. A bad header leaves the old file
    // alone, whereas a bad line for object 1 comes after the label of object 0 has been saved.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", badHeader, "old"},
        {"3 hexa 3 2\n", badHeader, "old"},
        {"3 hexa 3 2 bubble 6\n", badHeader, "old"},
        {kHeader + "1 1 1 a\n1 1\n1 1 1\n", badLine, "img.tif 15 22 a\n"},
        {kHeader + "1 1 1 a\n", badLine, "img.tif 15 22 a\n"},
        {kHeader + "1 1 1 a", badLine, "img.tif 15 22 a\n"},
    };
    for (const auto& [result, error, saved] : cases)
    {
        WriteBytes("map.save", "old");
        WriteBytes("canned", result);
        ExpectFailure(error);
        EXPECT_EQ(ReadText("map.save"), saved);
    }
    EXPECT_EQ(Feature("Label"), (Strings{"a", "-", "-"}));
}

TEST_F(Analysis, NeverReadsAnEarlierRunsResult)
{
    std::remove("canned");
    // Leaves a valid result under the name that the run reads, which would be taken for a new one
    // if it were not removed first.
    WriteBytes("map.res", kResult);
    ExpectFailure("Can not open result file");
    WriteBytes("map.res", kResult);
    WriteBytes("visual.fail", "");
    ExpectFailure("Problem with executing: pak/visual.exe");
    EXPECT_EQ(Feature("Label"), Strings(3, "-"));
}

TEST_F(Analysis, NeedsTheDataFileButNotTheSaveFile)
{
    // A folder of that name keeps the file from being opened for writing.
    std::filesystem::create_directory("map.save");
    EXPECT_EQ(Analyze(), 1);
    EXPECT_THAT(m_user.GetBoxes(), IsEmpty());

    // The run above has left a file here, which would keep the folder from being created.
    std::remove("map.dat");
    std::filesystem::create_directory("map.dat");
    ExpectFailure("Can not open data file for output");
}

TEST_F(Analysis, AStopEndsBothPhasesEarlyAndIsNoFailure)
{
    // The stop takes effect after the first object of each phase, hence one line of data and one
    // label.
    m_stop = true;
    EXPECT_EQ(Analyze(), 1);
    EXPECT_EQ(ReadText("map.dat"), "2\n               0                x \n");
    EXPECT_EQ(Feature("Label"), (Strings{"cell", "-", "-"}));
    EXPECT_EQ(std::pair(m_stage, m_percent), std::pair(3, 0.0f));
}

} // namespace
