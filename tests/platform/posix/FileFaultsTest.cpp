#include "framework/IniFile.h"
#include "platform/FileReplacer.h"
#include "tests/support/Files.h"
#include "tests/support/posix/FullDisk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using FileFaults = CFileTest;

bool Replace(const std::string& path, const std::string& text)
{
    CFileReplacer file(path);
    file.Write(text);
    return file.Commit();
}

TEST_F(FileFaults, AFullDiskLeavesTheOldFile)
{
    WriteBytes("file", "old");
    for (const std::size_t size : {100, 100000}) // fails on closing, and on writing
    {
        const CFullDisk disk(10);
        EXPECT_FALSE(Replace("file", std::string(size, 'x')));
    }
    EXPECT_EQ(ReadBytes("file"), "old");
    EXPECT_EQ(ListFolder(), Strings{"file"});
}

TEST_F(FileFaults, LinksAndPermissionsSurvive)
{
    fs::create_directory("folder");
    fs::create_symlink("target", "folder/inner");
    fs::create_symlink("folder/inner", "outer");
    EXPECT_TRUE(Replace("outer", "through a dangling link"));

    const auto permissions = fs::perms::owner_all | fs::perms::group_write;
    fs::permissions("folder/target", permissions);
    EXPECT_TRUE(Replace("outer", "new"));
    EXPECT_EQ(ReadBytes("folder/target"), "new");
    EXPECT_EQ(fs::status("folder/target").permissions(), permissions);
    EXPECT_TRUE(fs::is_symlink("outer") && fs::is_symlink("folder/inner"));

    fs::create_symlink("loop", "loop");
    EXPECT_FALSE(Replace("loop", "new"));
}

TEST_F(FileFaults, APipeIsWrittenAndNotReplaced)
{
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    const int reader = open("pipe", O_RDONLY | O_NONBLOCK);
    EXPECT_TRUE(Replace("pipe", "abc"));
    char received[8];
    EXPECT_EQ(read(reader, received, sizeof received), 3);
    EXPECT_TRUE(fs::is_fifo("pipe"));
    close(reader);
}

TEST_F(FileFaults, AReadErrorLeavesTheStore)
{
    CIniFile store;
    store.SetString("A", "k", "v", true);
    store.SetFileName("/proc/self/mem"); // opens, but cannot be read at address 0
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.GetString("A", "k"), "v");
}

} // namespace
