/*
 * Drives the command-line host as a separate process and checks its exit status, messages and
 * output files. Host puts the program's path in front of the arguments and returns the outcome.
 * Input images are sample pictures or short texts with one row of grey values to a line, small
 * enough for the expected table to be worked out by hand.
 */
#include "host/Images.h"
#include "tests/support/Images.h"
#include "tests/support/Programs.h"

namespace
{

using namespace testing;
using PlugHost = CFileTest;

const std::string kPolar = PluginPath("Polar");

Outcome Host(Strings arguments)
{
    arguments.insert(arguments.begin(), ProgramPath("plughost"));
    return RunProgram(arguments);
}

TEST_F(PlugHost, ShowsHelpAndWhatAPluginIs)
{
    EXPECT_THAT(Host({"--help"}), AllOf(Succeeds(), Field(&Outcome::out, HasSubstr("Exit status"))));
    // The copy stands alone under another name, so what info prints must come from the library
    // itself.
    std::filesystem::copy_file(kPolar, "bare" PLUGIN_SUFFIX);
    EXPECT_EQ(Host({"info", "bare" PLUGIN_SUFFIX}).out,
              "Kind: 4 (feature plug-in)\nVersion: Polar feature ($Revision: 1.4 $) (Debug)\n");
    EXPECT_THAT(Host({"setup", kPolar, "--settings", "new.ini"}), Succeeds());
}

TEST_F(PlugHost, WritesTheTableAndTheImages)
{
    // The comma in the file name forces quotes round it in the table.
    WriteBytes("a,b", "0 9 9\n0 0 0\n");
    WriteBytes("c", "0\n7\n");
    const Outcome outcome =
        Host({"run", kPolar, "--image", "a,b", "--image", "c", "--threshold", "5", "--out", "new/out"});
    EXPECT_THAT(outcome, FailsWith(0, "warning"));
    EXPECT_EQ(ListFolder("new/out"), (Strings{"object-0.tif", "object-1.tif", "objects.csv"}));
    // Objects are numbered on through all images, and the second column tells which image each
    // came from. Two pixels side by side have a variance of 1/3 along and 1/12 across, so
    // Elongation is 1 - sqrt(1/4) = 0.5.
    EXPECT_EQ(ReadText("new/out/objects.csv"), "index,image,x0,x1,y0,y1,OriginalImage,Area,Width,Height,"
                                               "MeanGrey,Elongation,Compactness,Transformed\n"
                                               "0,\"a,b\",1,2,0,0,0,2,2,1,9,0.5,0.763944,Polar\n"
                                               "1,c,0,0,1,1,1,1,1,1,7,0,0.95493,Polar\n");
}

TEST_F(PlugHost, FindsDarkObjectsOfALeastArea)
{
    WriteBytes("image", "0 255 0 0\n");
    // The dark runs are x = 0 and x = 2 to 3. The first is too small and is dropped before
    // numbering, so the second becomes object 0.
    EXPECT_THAT(Host({"run", kPolar, "--image", "image", "--dark", "--min-area", "2", "--out", "out"}),
                Succeeds());
    EXPECT_EQ(ListFolder("out"), (Strings{"object-0.tif", "objects.csv"}));
    EXPECT_THAT(ReadText("out/objects.csv"), HasSubstr("\n0,image,2,3,0,0,"));
}

// One number for every build: it is how Linux and Windows are held to the same pixels.
TEST_F(PlugHost, GivesTheSamePolarImagesOnEverySystem)
{
    ASSERT_THAT(Host({"run", kPolar, "--image", SamplePath("first.tif"), "--out", "out"}), Succeeds());
    // Unsigned arithmetic wraps alike everywhere, and the factor of 31 makes the result depend on
    // the order of the samples as well as on their values.
    std::uint32_t checksum = 0;
    for (int i = 0; i < 24; ++i)
        for (const std::vector<int>& row : RowsOf(ReadImage("out/object-" + std::to_string(i) + ".tif")))
            for (const int sample : row)
                checksum = checksum * 31 + sample;
    EXPECT_EQ(checksum, 418695749u);
}

TEST_F(PlugHost, NamesTheCauseOfAFailureInOneLine)
{
    WriteBytes("image", "255");
    // The first 8 bytes, the TIFF header, stay whole, so the file still looks like a TIFF and
    // fails further in.
    WriteBytes("damaged.tif", ReadBytes(SamplePath("first.tif")).replace(8, 4, "abcd"));
    WriteBytes("text" PLUGIN_SUFFIX, "no library");
    // A folder under the name of the first output file makes writing that file fail, whatever
    // rights the user has.
    std::filesystem::create_directories("taken/object-0.tif");
    // Starts from a complete command, to which a case adds one thing that is wrong. A later --out
    // replaces the first, while a further --image or plug-in joins those before it.
    const auto run = [](const Strings& more) {
        Strings arguments = {"run", kPolar, "--image", "image", "--out", "out"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };

    const std::pair<Strings, std::string> cases[] = {
        {{}, "no command"},
        {{"walk"}, "unknown command 'walk'"},
        {{"info"}, "needs a plug-in"},
        {{"info", kPolar, "--dark"}, "no option '--dark'"},
        {{"setup", kPolar}, "needs --settings"},
        {{"run", kPolar, "--out", "out"}, "needs --image"},
        {{"run", kPolar, "--image", "image"}, "needs --out"},
        {run({"--threshold", "256"}), "not '256'"},
        {run({"--min-area"}), "--min-area needs a value"},
        {run({"--image", "missing.tif"}), "'missing.tif': there is no such file"},
        {run({"--image", "damaged.tif"}), "'damaged.tif': it is damaged"},
        {run({"--settings", "missing.ini"}), "'missing.ini'"},
        {run({"--out", "image/out"}), "cannot create the folder 'image/out'"},
        {run({"--out", "taken"}), "cannot write 'taken/object-0.tif'"},
        {run({"missing"}), "'missing': there is no such file"},
        {run({"text" PLUGIN_SUFFIX}), "cannot load the plug-in"},
        {run({TestFilePath("Refusing" PLUGIN_SUFFIX)}), "cannot load the plug-in"},
        {run({PLATFORM_LIBRARY}), "does not export GetType"},
    };
    for (const auto& [arguments, cause] : cases)
        EXPECT_THAT(Host(arguments), FailsWith(2, cause));
    // Failures have to show before the output folder is made, so that these runs do not leave an
    // empty one behind.
    EXPECT_FALSE(std::filesystem::exists("out"));
}

} // namespace
