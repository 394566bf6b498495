/*
 * Makes file operations fail or meet unusual files on Linux, and checks that CFileReplacer,
 * CBackup and CIniFile keep the old content. CFullDisk makes writes fail, and the read() defined
 * here makes reads fail. That read() serves the whole test program, so it passes calls on unless a
 * test has set the counter.
 */
#include "framework/IniFile.h"
#include "platform/Backup.h"
#include "platform/FileReplacer.h"
#include "tests/support/Files.h"
#include "tests/support/posix/FullDisk.h"

#include <fcntl.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

// Below 0 no read fails. From n >= 0, n reads succeed and the next one fails.
static int g_readsUntilError = -1;

// In the C library's place, so that a file can fail part way.
extern "C" ssize_t read(int descriptor, void* buffer, size_t size)
{
    // The failing call takes the counter from 0 to -1, which switches the fault off again: with 2,
    // the calls find 2, 1 and 0, and only the third fails.
    const bool fails = g_readsUntilError >= 0 && g_readsUntilError-- == 0;
    if (!fails)
        return syscall(SYS_read, descriptor, buffer, size);
    errno = EIO;
    return -1;
}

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
    // A relative link counts from its own folder, so "outer" ends at folder/target, which this
    // call has to create.
    EXPECT_TRUE(Replace("outer", "through a dangling link"));

    const auto permissions = fs::perms::owner_all | fs::perms::group_write;
    fs::permissions("folder/target", permissions);
    EXPECT_TRUE(Replace("outer", "new"));
    EXPECT_EQ(ReadBytes("folder/target"), "new");
    EXPECT_EQ(fs::status("folder/target").permissions(), permissions);
    EXPECT_TRUE(fs::is_symlink("outer") && fs::is_symlink("folder/inner"));

    // A link to itself never reaches a file, so the replacement must give up.
    fs::create_symlink("loop", "loop");
    EXPECT_FALSE(Replace("loop", "new"));
}

TEST_F(FileFaults, AnAccessListSurvivesAndNoneIsGained)
{
    constexpr char kAccess[] = "system.posix_acl_access";
    constexpr auto kNobody = static_cast<__u32>(ACL_UNDEFINED_ID);
    // Laid out as the kernel stores the attribute: 4 bytes of header, then 8 for each entry, 44 in
    // all. The entries must keep this order of tags to be accepted.
    const struct
    {
        posix_acl_xattr_header header = {POSIX_ACL_XATTR_VERSION};
        posix_acl_xattr_entry entries[5] = {{ACL_USER_OBJ, 6, kNobody},
                                            {ACL_USER, 6, 1234},
                                            {ACL_GROUP_OBJ, 0, kNobody},
                                            {ACL_MASK, 6, kNobody},
                                            {ACL_OTHER, 0, kNobody}};
    } list;
    // Without a list getxattr() gives -1, which becomes the length 0 and so an empty string.
    const auto listOf = [&](const char* path) {
        char bytes[sizeof list];
        return std::string(bytes, std::max<ssize_t>(getxattr(path, kAccess, bytes, sizeof bytes), 0));
    };
    WriteBytes("shared", "old");
    WriteBytes("plain", "old");
    if (setxattr("shared", kAccess, &list, sizeof list, 0) != 0 && errno == ENOTSUP)
        GTEST_SKIP() << "the temporary folder's file system has no access lists";
    const std::string before = listOf("shared");
    ASSERT_EQ(before.size(), sizeof list);

    EXPECT_TRUE(Replace("shared", "new") && CBackup("shared").Make());
    EXPECT_EQ(listOf("shared"), before);
    EXPECT_EQ(listOf("shared.bak"), before);

    // New files in this folder now inherit the list. "plain" is older and has none, so a
    // replacement made beside it must not bring one along.
    ASSERT_EQ(setxattr(".", "system.posix_acl_default", &list, sizeof list, 0), 0);
    EXPECT_TRUE(Replace("plain", "new"));
    EXPECT_EQ(listOf("plain"), "");
}

TEST_F(FileFaults, ABackupGoesBackThroughALink)
{
    fs::create_symlink("target", "link");
    // At first the link dangles, so Restore() must remove what Replace() made. The write at the
    // end of the round gives the second one an old file to bring back.
    for (const std::string before : {"<missing>", "old"})
    {
        CBackup backup("link");
        EXPECT_TRUE(backup.Make() && Replace("link", "new") && backup.Restore());
        EXPECT_EQ(ReadBytes("target"), before);
        WriteBytes("target", "old");
    }
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_EQ(ListFolder(), (Strings{"link", "target"}));
}

TEST_F(FileFaults, APipeIsWrittenAndNotReplaced)
{
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // Opened first and without blocking: otherwise reader and writer would each wait for the other
    // on this single thread.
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
    store.SetFileName("file");
    // The long tail makes the file take several reads, so that the third can fail after "k=new"
    // has been read.
    WriteBytes("file", "[A]\nk=new\n" + std::string(100000, '\n'));
    for (const int goodReads : {0, 2})
    {
        g_readsUntilError = goodReads;
        EXPECT_FALSE(store.Load());
        EXPECT_EQ(store.GetString("A", "k"), "v");

        // Set again, because the failure in Load() has used the counter up.
        g_readsUntilError = goodReads;
        EXPECT_FALSE(CBackup("file").Make());
        EXPECT_EQ(ListFolder(), Strings{"file"});
    }
}

} // namespace
