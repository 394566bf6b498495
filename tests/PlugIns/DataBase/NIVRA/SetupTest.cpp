/*
 * Drives the SetupDll export with a scripted user and compares the files that are left on disk.
 * The answers to the choosers, questions and dialog are queued first, in the order in which the
 * windows will appear, and Call then plays them. Two files are at stake: the host's file, which
 * receives the path of the configuration, and the configuration itself, which the dialog shows and
 * rewrites on OK. One test lets both be the same file.
 */
#include "PlugIns/DataBase/NIVRA/Resource.h"
#include "platform/classlib/Application.h"
#include "platform/classlib/Dialog.h"
#include "platform/classlib/Extension.h"
#include "tests/PlugIns/DataBase/NIVRA/Workflow.h"

namespace
{

using namespace testing;

const std::string kPrompt = "NIVRA Setup Q1: Please, choose path to the NIVRA configuration file";
const std::string kQuestion = "NIVRA Setup Q2: Do you want to configure this file?";
const std::string kBadGrid = "the host: Number of nodes is incorrect";

// The saved form, where nothing but the grid size has been filled in.
const std::string kBareKeys = "SOM_PAK_DIR=\nNIVRA_PAK_MAP=\nNIVRA_USER_IN=\nNIVRA_NODE_X=1\nNIVRA_NODE_Y=2\n"
                              "NIVRA_ALPHA1=\nNIVRA_ALPHA2=\nNIVRA_RADIUS1=\nNIVRA_RADIUS2=\nNIVRA_RLEN1=\n"
                              "NIVRA_RLEN2=\nNIVRA_NEIGH=bubble\nNIVRA_TOPOL=hexa\nNIVRA_COLLECT=0\n";

std::string PathLine(const std::string& file)
{
    return "NIVRA_INI_CONF_PATH=" + FullPath(file) + '\n';
}

class SetupDll : public CWorkflowTest
{
protected:
    // The result starts at -1, which no test expects, so a call that never took place cannot pass
    // for a 0 or a 1.
    int Call(const char* hostFile = "host.ini")
    {
        int result = -1;
        m_user.Attend([&] { result = m_library.Call("SetupDll", hostFile); });
        return result;
    }

    // Queues the steps that lead to the dialog for a file that exists: choosing it and agreeing to
    // configure it. A new file raises no such question, so the test for that case queues Choose
    // alone.
    CUser& Open(const std::string& content)
    {
        WriteBytes("nivra.ini", content);
        return m_user.Choose(FullPath("nivra.ini")).Answer(IDYES);
    }

    // A node count that reads as 0 is refused, so tests about other fields use this 1 by 2 grid,
    // the same one that kBareKeys contains.
    CUser& FillGridAndPressOk() { return m_user.Type(IDC_NODE_X, "1").Type(IDC_NODE_Y, "2").Press(IDOK); }

    // Its name is the caption of the box about a bad grid, as kBadGrid shows.
    CApplication m_host{"the host"};
};

// One number for every build: it holds the constants that Linux has for the script to Windows' own.
TEST_F(SetupDll, TheResourcesAreTheSameOnEverySystem)
{
    // Unsigned arithmetic wraps modulo 2^32, so the overflow is well defined, and the
    // multiplication makes the result depend on the order of the bytes.
    std::uint32_t checksum = 0;
    for (const unsigned char byte : FindResourceInChain(5, IDD_NIVRA_SETUP).bytes)
        checksum = checksum * 31 + byte;
    EXPECT_EQ(checksum, 1408958379u);
    EXPECT_EQ(FindResourceInChain(240, IDD_NIVRA_SETUP).bytes.size(), 60u);
}

TEST_F(SetupDll, WhatADialogsHandlerThrowsReachesItsCaller)
{
    struct Throwing : CDialog
    {
        Throwing() : CDialog(IDD_NIVRA_SETUP, nullptr) {}
        void OnOk() override { throw std::bad_alloc(); }
    };
    m_user.Press(IDOK).Attend([] { EXPECT_THROW(Throwing().DoModal(), std::bad_alloc); });
}

TEST_F(SetupDll, ANewFileFromTheDialogTrainsAMap)
{
    const std::string programs = MakeBrowsableFolder();
    std::filesystem::copy(BIN_DIR "/som", programs);
    std::filesystem::create_directory("elsewhere");
    m_user.Choose(FullPath("elsewhere/new.ini"));
    // Each press on a browse button uses up one chooser answer. The first is cancelled and leaves
    // the field alone, the second fills it.
    m_user.Press(IDC_BROWSE_PAK_DIR).CancelChooser().Press(IDC_BROWSE_PAK_DIR).Choose(programs);
    // The second press accepts whatever the chooser offers. The saved path is still "my map.cod",
    // so the chooser must start from the field's present value.
    m_user.Press(IDC_BROWSE_PAK_MAP).Choose(FullPath("my map.cod")).Press(IDC_BROWSE_PAK_MAP).KeepOffered();
    m_user.Press(IDC_BROWSE_USER_IN).Choose(FullPath("new.inp"));
    m_user.Type(IDC_PARAM_EDIT, "A").Press(IDC_PARAM_ADD).Type(IDC_LABEL_EDIT, "cell").Press(IDC_LABEL_ADD);
    // The text is saved exactly as typed, "3abc" and " 2", yet the map trained from it is 3 by 2:
    // leading blanks are skipped and reading stops at the first character that is no digit. Index
    // 1 in the two lists stands for rect and gaussian.
    m_user.Type(IDC_NODE_X, "3abc")
        .Type(IDC_NODE_Y, " 2")
        .Pick(IDC_TOPOL, 1)
        .Pick(IDC_NEIGH, 1)
        .Press(IDC_COLLECT);
    m_user.Type(IDC_ALPHA1, "0.5").Type(IDC_RADIUS1, "2").Type(IDC_RLEN1, "100 ");
    m_user.Type(IDC_ALPHA2, "0.1").Type(IDC_RADIUS2, "1").Type(IDC_RLEN2, "200").Press(IDOK);
    EXPECT_EQ(Call(), 1);

    EXPECT_EQ(m_user.GetBoxes(), Strings{kPrompt});
    EXPECT_EQ(ReadText("host.ini"), "[NIVRA_CONFIG]\n" + PathLine("elsewhere/new.ini") + '\n');
    EXPECT_EQ(
        ReadText("elsewhere/new.ini"),
        "[NIVRA_CONFIG]\nSOM_PAK_DIR=" + programs + "\nNIVRA_PAK_MAP=" + FullPath("my map.cod") +
            "\nNIVRA_USER_IN=" + FullPath("new.inp") +
            "\nNIVRA_NODE_X=3abc\nNIVRA_NODE_Y= 2\nNIVRA_ALPHA1=0.5\nNIVRA_ALPHA2=0.1\nNIVRA_RADIUS1=2\n"
            "NIVRA_RADIUS2=1\nNIVRA_RLEN1=100 \nNIVRA_RLEN2=200\nNIVRA_NEIGH=gaussian\nNIVRA_TOPOL=rect\n"
            "NIVRA_COLLECT=1\nP0=A\nL0=cell\n\n");

    // Training now starts from the host file that setup has just written, so the run has to follow
    // the path in it to new.ini to produce "my map.cod".
    m_collection.GetSettings()->SetFileName("host.ini");
    ASSERT_TRUE(m_collection.GetSettings()->Load());
    EXPECT_EQ(Analyze(), 1);
    EXPECT_THAT(ReadText("my map.cod"), AllOf(StartsWith("1 rect 3 2 gaussian\n"), HasSubstr(" unkn\n")));
}

TEST_F(SetupDll, ShowsWhatTheFileHolds)
{
    const std::string sample = ReadBytes(SamplePath("train.ini"));
    Open(sample).Press(IDOK);
    EXPECT_EQ(Call(), 1);
    EXPECT_EQ(ReadText("nivra.ini"), sample);

    // The cancelled chooser must leave the folder as the file had it, while the single press on
    // the check box turns collecting off.
    Open(sample).Press(IDC_BROWSE_PAK_DIR).CancelChooser().Press(IDC_COLLECT).Press(IDOK);
    EXPECT_EQ(Call(), 1);
    EXPECT_THAT(ReadText("nivra.ini"), AllOf(HasSubstr("SOM_PAK_DIR=som\n"), HasSubstr("NIVRA_COLLECT=0\n")));

    // Values that the dialog cannot show as written are normalised on saving: -2 counts as checked
    // and becomes 1, RECT is recognised whatever its case, and the unknown name gauss falls back
    // to bubble.
    Open("[NIVRA_CONFIG]\nNIVRA_COLLECT=-2\nNIVRA_TOPOL=RECT\nNIVRA_NEIGH=gauss\nNIVRA_NODE_X=-3\nNIVRA_NODE_"
         "Y=1\n")
        .Press(IDOK);
    EXPECT_EQ(Call(), 1);
    EXPECT_THAT(ReadText("nivra.ini"), EndsWith("NIVRA_NEIGH=bubble\nNIVRA_TOPOL=rect\nNIVRA_COLLECT=1\n\n"));
}

TEST_F(SetupDll, ListsAreSavedWithoutGapsOrEmptyItems)
{
    // Reading stops at the missing P4, so the list shows a, an empty item, b and c. Removing index
    // 2 takes b, and Remove without a selection, before and after, changes nothing. One more a is
    // then added, and the second press on Add leaves no trace in the file. Saving skips the empty
    // item and renumbers the rest: a, c, a.
    Open("[NIVRA_CONFIG]\nP1=\nP0=a\nP2=b\nP3=c\nP5=past a gap\nL0=x\nL1=y\n");
    m_user.Press(IDC_PARAM_REMOVE).Pick(IDC_PARAM_LIST, 2).Press(IDC_PARAM_REMOVE).Press(IDC_PARAM_REMOVE);
    m_user.Type(IDC_PARAM_EDIT, "a").Press(IDC_PARAM_ADD).Press(IDC_PARAM_ADD);
    m_user.Pick(IDC_LABEL_LIST, 0).Press(IDC_LABEL_REMOVE);
    FillGridAndPressOk();
    EXPECT_EQ(Call(), 1);
    EXPECT_EQ(ReadText("nivra.ini"), "[NIVRA_CONFIG]\n" + kBareKeys + "P0=a\nP1=c\nP2=a\nL0=y\n\n");
}

TEST_F(SetupDll, OkKeepsWhatElseTheHostsOwnFileHoldsEvenAfterARefusal)
{
    // Only the first of the two sections with the same name is read and rewritten. Its stray key
    // is dropped, while the other sections, including the second NIVRA_CONFIG, survive.
    Open("[Before]\nk=v\n[NIVRA_CONFIG]\nstray=1\n[After]\n[NIVRA_CONFIG]\nP0=second\n");
    // Both attempts are refused, the first for the X count and the second for the Y count, and the
    // dialog stays open for the next one.
    m_user.Type(IDC_NODE_X, "abc").Type(IDC_NODE_Y, "5").Press(IDOK);
    m_user.Type(IDC_NODE_X, "7").Type(IDC_NODE_Y, "0").Press(IDOK);
    FillGridAndPressOk();
    EXPECT_EQ(Call("nivra.ini"), 1);
    EXPECT_EQ(m_user.GetBoxes(), (Strings{kPrompt, kQuestion, kBadGrid, kBadGrid}));
    EXPECT_EQ(ReadText("nivra.ini"), "[Before]\nk=v\n\n[NIVRA_CONFIG]\n" + kBareKeys + PathLine("nivra.ini") +
                                         "\n[After]\n\n[NIVRA_CONFIG]\nP0=second\n\n");
}

TEST_F(SetupDll, CancellingAndDecliningChangeOnlyThePath)
{
    WriteBytes("host.ini", "[Host]\nk=v\n");
    Open("untouched").Type(IDC_NODE_X, "1").Type(IDC_NODE_Y, "1").Press(IDCANCEL);
    EXPECT_EQ(Call(), 1);
    // The chooser now offers the path that the first call stored in host.ini. Answering no skips
    // the dialog, so no key is queued.
    m_user.KeepOffered().Answer(IDNO);
    EXPECT_EQ(Call(), 1);
    // The list covers the latest call alone; the first call raised the same two boxes and they are
    // not counted here.
    EXPECT_EQ(m_user.GetBoxes(), (Strings{kPrompt, kQuestion}));
    EXPECT_EQ(Call(), 1); // cancels everything
    EXPECT_EQ(ReadText("host.ini"), "[Host]\nk=v\n\n[NIVRA_CONFIG]\n" + PathLine("nivra.ini") + '\n');
    EXPECT_EQ(ReadBytes("nivra.ini"), "untouched");
}

TEST_F(SetupDll, AFailedSaveLeavesTheDialogOpen)
{
    const auto expectTwoRefusals = [&](const std::string& path) {
        // A failed save does not close the dialog, so OK can be pressed a second time and Cancel
        // is needed to get out.
        FillGridAndPressOk().Press(IDOK).Press(IDCANCEL);
        EXPECT_EQ(Call(), 1);
        EXPECT_THAT(m_user.GetBoxes(),
                    Contains(ErrorBox("Can not save configuration file " + path)).Times(2));
    };
    // Without a chosen file the dialog still opens, but with an empty path to save to.
    m_user.CancelChooser();
    expectTwoRefusals("");
    EXPECT_EQ(ReadText("host.ini"), "[NIVRA_CONFIG]\nNIVRA_INI_CONF_PATH=\n\n");

    Open("[Kept]\n");
    SetReadOnly("nivra.ini");
    expectTwoRefusals(FullPath("nivra.ini"));
    EXPECT_EQ(ReadBytes("nivra.ini"), "[Kept]\n");
}

TEST_F(SetupDll, ReportsAHostFileThatCannotHoldThePath)
{
    const std::string holding = "[NIVRA_CONFIG]\n" + PathLine("nivra.ini");
    WriteBytes("holding.ini", holding);
    WriteBytes("other.ini", "[Host]\n");
    SetReadOnly("holding.ini");
    SetReadOnly("other.ini");

    // The result is 0 where the path could not be stored: in a read-only file that lacks it, in a
    // folder, and in a folder that does not exist. The read-only holding.ini already names the
    // right path, so nothing has to be written and the call succeeds. The configuration itself is
    // saved in each of these cases.
    const std::pair<std::string, int> cases[] = {
        {"other.ini", 0}, {"pak", 0}, {"missing/host.ini", 0}, {"holding.ini", 1}, {"", 1}};
    for (const auto& [hostFile, result] : cases)
    {
        Open("");
        FillGridAndPressOk();
        EXPECT_EQ(Call(hostFile.c_str()), result) << hostFile;
        const std::string error = ErrorBox("Can not save host plug-in file " + hostFile);
        EXPECT_EQ(m_user.GetBoxes(),
                  result == 1 ? (Strings{kPrompt, kQuestion}) : (Strings{kPrompt, error, kQuestion}));
        EXPECT_EQ(ReadText("nivra.ini"), "[NIVRA_CONFIG]\n" + kBareKeys + '\n');
    }
    EXPECT_EQ(ReadBytes("holding.ini") + ReadBytes("other.ini"), holding + "[Host]\n");

    EXPECT_EQ(Call(nullptr), 0);
    EXPECT_THAT(m_user.GetBoxes(), IsEmpty());
}

} // namespace
