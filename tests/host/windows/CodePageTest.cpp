/*
 * Runs the configuration helpers, plughost and its setup dialog inside folders whose names code
 * page 1252 cannot spell. InEachForeignFolder() enters each folder in turn, runs the test's action
 * there and then looks for files that went astray. The actions use relative names, so they depend
 * on the current folder it has set.
 */
#include "PlugIns/DataBase/NIVRA/Resource.h"
#include "tests/host/Project.h"

namespace
{

using namespace testing;
namespace fs = std::filesystem;

// Code page 1252 has no letter of the first, and would spell the second as "Lodz".
const fs::path kForeignFolders[] = {L"\u0418\u0432\u0430\u043D", L"\u0141od\u017A"};

class CodePage : public CProjectTest
{
protected:
    void InEachForeignFolder(const std::function<void()>& action)
    {
        // A decoy: a name squeezed through the code page would lead here, and the checks after the
        // loop would find its files changed.
        fs::create_directory("Lodz");
        for (const char* name : {"Lodz/host.ini", "Lodz/nivra.ini"})
            WriteBytes(name, "another's");

        for (const fs::path& folder : kForeignFolders)
        {
            fs::create_directory(folder);
            fs::current_path(folder);
            action();
            fs::current_path("..");
        }

        // Lodz and the two foreign folders are three of the six entries; the others do not come
        // from this method.
        EXPECT_THAT(ListFolder(), SizeIs(6)) << "a stray folder";
        EXPECT_EQ(ListFolder("Lodz"), (Strings{"host.ini", "nivra.ini"}));
        EXPECT_EQ(ReadBytes("Lodz/host.ini") + ReadBytes("Lodz/nivra.ini"), "another'sanother's");
    }
};

TEST_F(CodePage, ARelativeNameIsWrittenWhereItIsRead)
{
    InEachForeignFolder([] {
        WriteBytes("nivra.ini", "[NIVRA_CONFIG]\nP0=old\n");
        Configure("P0", "new");
        EXPECT_EQ(ReadText("nivra.ini"), "[NIVRA_CONFIG]\nP0=new\n\n");

        fs::copy_file(PluginPath("Polar"), "NIVRA.dll"); // not the one beside plughost
        EXPECT_THAT(RunProgram({ProgramPath("plughost"), "run", "NIVRA.dll", "--image",
                                SamplePath("first.tif"), "--out", "new/out"}),
                    Succeeds());
        EXPECT_THAT(ListFolder("new/out"), SizeIs(25));
    });
}

TEST_F(CodePage, SetupEditsTheFileThatWasChosen)
{
    InEachForeignFolder([&] {
        WriteBytes("nivra.ini", "[Mine]\n");
        WriteBytes("host.ini", "[NIVRA_CONFIG]\nNIVRA_INI_CONF_PATH=.\\nivra.ini\n");
        m_user.KeepOffered().Type(IDC_NODE_X, "1").Type(IDC_NODE_Y, "2").Press(IDOK);
        EXPECT_THAT(
            m_user.Run({ProgramPath("plughost"), "setup", PluginPath("NIVRA"), "--settings", "host.ini"}),
            Succeeds());
        EXPECT_THAT(ReadText("nivra.ini"), AllOf(StartsWith("[Mine]\n"), HasSubstr("NIVRA_NODE_Y=2\n")));
        // The relative .\nivra.ini must have become a full path with a drive, still ending in the
        // chosen file.
        EXPECT_THAT(ReadText("host.ini"), AllOf(HasSubstr(":\\"), EndsWith("\\nivra.ini\n\n")));
    });
}

} // namespace
