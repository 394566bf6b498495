/*
 * Runs the whole analysis while writes fail, and checks the message boxes and the files that
 * remain. Failure comes either from a link to /dev/full, which hits one file, or from a CFullDisk
 * object, which lasts for its block. User files must keep their old content byte for byte.
 */
#include "tests/support/posix/FullDisk.h"
#include "tests/PlugIns/DataBase/NIVRA/Workflow.h"

namespace
{

using FullDisk = CWorkflowTest;

TEST_F(FullDisk, EveryWriteErrorIsReported)
{
    WriteBytes("map", "2");
    WriteBytes("canned", "3 hexa 3 2 bubble\n0 0 0\n0 0 0\n0 0 0\n");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "map.save", "Can not write save file"},
        {"0", "map.dat", "Can not open data file for output"},
        {"1", "map.dat", "Couldn't open file to save output data "},
    };
    for (const auto& [collect, file, error] : cases)
    {
        Configure("NIVRA_COLLECT", collect);
        std::remove(file);
        // /dev/full opens normally but refuses each write, so errors show up only on writing or
        // closing. The old file must go first, as create_symlink throws if the name exists.
        std::filesystem::create_symlink("/dev/full", file);
        EXPECT_EQ(Analyze(), 0);
        EXPECT_EQ(m_user.GetBoxes(), Strings{ErrorBox(error)});
    }
}

TEST_F(FullDisk, KeepsTheSavedLabels)
{
    const std::string saved = "img.tif 15 22 " + std::string(3000, 'a') + '\n';
    WriteBytes("labels", saved);
    Configure("NIVRA_COLLECT", "1");
    {
        // The saved text has 14 + 3000 + 1 = 3015 bytes, more than the 2000 given here.
        const CFullDisk disk(2000);
        EXPECT_EQ(Analyze(), 0);
    }
    EXPECT_EQ(m_user.GetBoxes(),
              (Strings{kSavedDataQuestion, ErrorBox("Couldn't open file to save positions of the objects")}));
    EXPECT_EQ(ReadBytes("labels"), saved);
}

TEST_F(FullDisk, NothingIsReplacedThatCouldNotBeCopied)
{
    const std::string large = "img.tif 15 22 a\n" + std::string(3000, 'b');
    Configure("NIVRA_COLLECT", "1");
    for (const auto& [file, error] :
         {std::pair{"labels", "Couldn't open file to save positions of the objects"},
          {"map", "Can not keep a copy of the map"}})
    {
        WriteBytes(file, large);
        {
            const CFullDisk disk(2000);
            EXPECT_EQ(Analyze(), 0);
        }
        // Only the last box counts, because existing labels bring up a question first.
        EXPECT_EQ(m_user.GetBoxes().back(), ErrorBox(error));
        EXPECT_EQ(ReadBytes(file), large);
        std::remove(file);
    }
    // The exact listing would also reveal temporary files left behind by a failed copy.
    EXPECT_EQ(ListFolder(), (Strings{"labels", "map.dat", "nivra.ini", "pak"}));
}

} // namespace
