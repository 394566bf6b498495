/*
 * Types at the text form of NIVRA's setup and checks what it shows and what it stores. The input
 * first names the configuration file, an empty line taking the one offered, and then answers a
 * yes-or-no question. After that, entries address controls by number: 12 adds the text of 11 to
 * the list, and 26 saves. Two tests swap a file while the host waits, so they follow its output
 * step by step.
 */
#include "tests/host/Project.h"

namespace
{

using namespace testing;

class Form : public CProjectTest
{
protected:
    static Outcome Enter(const std::string& input)
    {
        return RunProgram({ProgramPath("plughost"), "setup", PluginPath("NIVRA"), "--settings", "host.ini"},
                          input);
    }
};

TEST_F(Form, LabelsEachFieldFromThePlacesAndTakesTheEndOfInputAsCancel)
{
    const std::string before = ReadBytes("nivra.ini");
    // A 9 is typed into control 15, but the input ends before 26, so the file must keep its bytes.
    const Outcome outcome = Enter("\ny\n15 9\n");
    EXPECT_THAT(outcome, Succeeds());
    EXPECT_EQ(ReadBytes("nivra.ini"), before);
    for (const char* line : {
             "   3  Map file name: \"my map.cod\"\n   4  < ... >   for \"Map file name\"\n",
             "Labels for data collection:\n  11  Text: \"\"\n  12  < Add >\n",
             "  14  Items: 1 \"disc\", 2 \"rod\", 3 \"ring\"\n",
             "  16  Y: \"3\"\n",
             "  17  Topology: 1 \"hexa\" (picked), 2 \"rect\"\n",
             "  24  Running length (Fine tuning): \"5000\"   Number of steps in training.\n",
             "  25  [x] Collect data\nBe sure you're consistent",
         })
        EXPECT_THAT(outcome.err, HasSubstr(line));
}

TEST_F(Form, AsksAgainAfterAWrongEntry)
{
    // A control and its value may share a line or follow on two, and an empty value leaves 16 at
    // 3. Case is ignored when RECT picks rect, but an exact match comes first: DISC is added,
    // picked by 14 and removed by 13, while disc stays.
    const Outcome outcome = Enter(".\n\nperhaps\nY\n"                    // a folder for a file; no yes or no
                                  "0\n28\nx\n99999999999999999999\n=1\n" // no such control
                                  "1 typed\n26 now\n17 3\n2\nmissing\n\n"
                                  "17\nRECT\n16\n\n15\n9\n3 = with blanks \n"
                                  "11 DISC\n12\n14 DISC\n13\n26\n");
    EXPECT_THAT(outcome, Succeeds());
    for (const char* complaint : {"That is a folder", "from 1 to 27", "cannot be typed", "takes no value",
                                  "no such item", "no such folder"})
        EXPECT_THAT(outcome.err, HasSubstr(complaint));
    EXPECT_THAT(ReadBytes("nivra.ini"),
                AllOf(HasSubstr("map programs\nNIVRA_PAK_MAP=with blanks \n"),
                      HasSubstr("NODE_X=9\nNIVRA_NODE_Y=3\n"), HasSubstr("TOPOL=rect\n"),
                      EndsWith("L0=disc\nL1=rod\nL2=ring\n\n")));
}

TEST_F(Form, StoresNoControlCharacter)
{
    // Octal 33 is escape and 177 is delete, and text holding either is refused, so the first 12
    // has nothing to add. The two bytes \303\251 are one accented letter in UTF-8, not control
    // characters, and end up as L3.
    const Outcome outcome = Enter("a\33[Db.ini\n\ny\n"
                                  "11 a\33[Db\n12\n"
                                  "11\nc\177\n\303\251\n12\n26\n");
    EXPECT_THAT(outcome, AllOf(Succeeds(), Field(&Outcome::err, HasSubstr("control character"))));
    EXPECT_THAT(ReadBytes("nivra.ini"), EndsWith("L2=ring\nL3=\303\251\n\n"));
}

TEST_F(Form, DoesNotOverwriteAFileThatItCouldNotRead)
{
    // Opening this link succeeds but reading from its start fails, where file permissions would
    // not stop root.
    std::filesystem::create_symlink("/proc/self/mem", "unreadable.ini"); // even for root
    CProgram host({ProgramPath("plughost"), "setup", PluginPath("NIVRA"), "--settings", "host.ini"},
                  "unreadable.ini\ny\n15 1\n16 1\n");
    // By now the form has tried to read the file. Swapped any earlier, the good file might be
    // read, and saving over it would be allowed.
    host.WaitForOutput("Y: \"1\"");
    std::filesystem::remove("unreadable.ini");
    WriteBytes("unreadable.ini", "[NIVRA_CONFIG]\nL0=never shown\n");
    host.Type("26\n");
    EXPECT_THAT(host.Wait().err, HasSubstr("Can not save configuration file"));
    EXPECT_EQ(ReadBytes("unreadable.ini"), "[NIVRA_CONFIG]\nL0=never shown\n");
}

TEST_F(Form, DoesNotOverwriteAHostFileThatItCouldNotRead)
{
    std::filesystem::create_symlink("/proc/self/mem", "unreadable.ini");
    CProgram host({ProgramPath("plughost"), "setup", PluginPath("NIVRA"), "--settings", "unreadable.ini"});
    host.WaitForOutput("Enter cancels");
    // The rename replaces the link itself, so a readable file now stands under the name that the
    // host failed to read, and it must survive.
    std::filesystem::rename("host.ini", "unreadable.ini");
    EXPECT_THAT(host.Wait(),
                AllOf(Field(&Outcome::status, 1),
                      Field(&Outcome::err, HasSubstr("Can not save host plug-in file unreadable.ini"))));
    EXPECT_THAT(ReadBytes("unreadable.ini"), HasSubstr("=nivra.ini"));
}

} // namespace
