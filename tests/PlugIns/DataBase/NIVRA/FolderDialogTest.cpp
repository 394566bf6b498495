/*
 * Drives the folder dialog with a simulated user and checks the folder it offers, the one it
 * returns and its question about an invalid path. A derived dialog records the selections, which
 * shows what was offered even when the dialog is cancelled.
 */
#include "PlugIns/DataBase/NIVRA/FolderDialog.h"

#include "platform/classlib/Application.h"
#include "tests/support/User.h"

namespace
{

using FolderDialog = CFileTest;

class CWatchingDialog : public CFolderDialog
{
public:
    explicit CWatchingDialog(const char* initialFolder)
        : CFolderDialog("title", initialFolder, nullptr, BIF_RETURNONLYFSDIRS)
    {
    }

    Strings m_selections;

private:
    // An item without a path in the file system, such as a virtual folder, leaves the buffer empty
    // and is recorded as an empty string.
    void OnSelChanged(LPCITEMIDLIST item) override
    {
        char path[MAX_PATH] = {};
        SHGetPathFromIDListA(item, path);
        m_selections.emplace_back(path);
    }
};

TEST_F(FolderDialog, OffersTheInitialFolder)
{
    const std::string folder = MakeBrowsableFolder();
    CWatchingDialog dialog(folder.c_str());
    CUser().KeepOffered().Attend([&] { EXPECT_EQ(dialog.DoModal(), IDOK); });
    EXPECT_EQ(dialog.GetFolderPath(), folder);
    EXPECT_THAT(dialog.m_selections, testing::Contains(folder));
    // The derived class declares no runtime class of its own, so the name is that of its base.
    EXPECT_STREQ(dialog.GetRuntimeClass().name, "CFolderDialog");
    EXPECT_TRUE(dialog.IsKindOf(CCommonDialog(nullptr).GetRuntimeClass()));
}

TEST_F(FolderDialog, OffersNothingForANullOrOverlongFolder)
{
    // The 400 slashes alone exceed MAX_PATH, which is 260.
    const std::string overlong = MakeBrowsableFolder() + std::string(400, '/'); // cut short, it would exist
    for (const char* initial : {static_cast<const char*>(nullptr), overlong.c_str()})
    {
        CWatchingDialog dialog(initial);
        CUser().CancelChooser().Attend([&] { EXPECT_EQ(dialog.DoModal(), -1); });
        EXPECT_STREQ(dialog.GetFolderPath(), "");
        EXPECT_THAT(dialog.m_selections, testing::Each(testing::Not(testing::HasSubstr("browsed folder"))));
    }
}

TEST_F(FolderDialog, AsksAboutAPathThatIsNotValid)
{
    const CApplication host("the host");
    CFolderDialog dialog("title", nullptr, nullptr, 0);
    CUser user;
    // Calls the callback directly, as the shell would after a wrong entry. Being static, it gets
    // the dialog through the last argument. A result of 0 lets the shell close the dialog, and 1
    // keeps it open.
    const auto notify = [&] {
        return CFolderDialog::BrowseCallbackProc(nullptr, BFFM_VALIDATEFAILEDA,
                                                 reinterpret_cast<LPARAM>("typed"),
                                                 reinterpret_cast<LPARAM>(&dialog));
    };
    user.Answer(IDYES).Attend([&] { EXPECT_EQ(notify(), 0); });
    user.Answer(IDNO).Attend([&] { EXPECT_EQ(notify(), 1); });
    EXPECT_EQ(user.GetBoxes(), Strings{"the host: The path entered is not valid! Continue ?"});
}

} // namespace
