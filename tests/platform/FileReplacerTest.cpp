/*
 * Checks that CFileReplacer changes a file only when Commit() succeeds, and that neither an
 * abandoned nor a refused replacement leaves anything in the folder.
 */
#include "platform/FileReplacer.h"

#include "tests/support/Files.h"

#include <fstream>

namespace
{

using FileReplacer = CFileTest;

TEST_F(FileReplacer, ChangesTheFileOnlyOnCommitAndLeavesNothingBeside)
{
    WriteBytes("file", "old");
    {
        // The block destroys this one without a Commit(), so the 100000 bytes must vanish with it.
        CFileReplacer abandoned("file");
        abandoned.Write(std::string(100000, 'x'));
    }
    EXPECT_EQ(ReadBytes("file"), "old");

    CFileReplacer file("file");
    file.Write("new\n");
    EXPECT_EQ(ReadBytes("file"), "old");
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(ListFolder(), Strings{"file"});

    // Made after the folder was listed, where it would count as a leftover. A text stream writes
    // the system's own line end to compare with.
    std::ofstream("system") << "new\n";
    EXPECT_EQ(ReadBytes("file"), ReadBytes("system")) << "the system's line end";
}

TEST_F(FileReplacer, RefusesWhatCannotBeWritten)
{
    WriteBytes("read-only", "old");
    SetReadOnly("read-only");
    std::filesystem::create_directory("folder");

    for (const char* path : {"read-only", "folder", "missing/file", ""})
    {
        CFileReplacer file(path);
        EXPECT_FALSE(file.IsOpen()) << path;
        file.Write("new");
        EXPECT_FALSE(file.Commit()) << path;
        EXPECT_TRUE(file.GetError()) << path;
    }
    EXPECT_EQ(ReadBytes("read-only"), "old");
    EXPECT_EQ(ListFolder(), (Strings{"folder", "read-only"}));
}

} // namespace
