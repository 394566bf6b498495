/*
 * Runs plughost while the disk is full and checks that it ends with status 2 and names the file it
 * could not write.
 */
#include "tests/support/posix/FullDisk.h"
#include "tests/support/Programs.h"

namespace
{

using FullDisk = CFileTest;

TEST_F(FullDisk, NoResultIsLostInSilence)
{
    const Strings command = {ProgramPath("plughost"),
                             "run",
                             PluginPath("Polar"),
                             "--image",
                             SamplePath("first.tif"),
                             "--out",
                             "out"};
    {
        const CFullDisk disk(500);
        EXPECT_THAT(RunProgram(command), FailsWith(2, "cannot write 'out/object-0.tif'"));
    }
    EXPECT_EQ(ListFolder("out"), Strings{});

    // Every write to /dev/full fails for want of space, so the link makes just this one file fail.
    std::filesystem::create_symlink("/dev/full", "out/objects.csv");
    EXPECT_THAT(RunProgram(command), FailsWith(2, "cannot write 'out/objects.csv'"));
}

} // namespace
