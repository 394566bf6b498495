/*
 * Runs the plug-in's Analyze over the fixture's three objects and checks the files, boxes,
 * messages and progress that result. A run settles the labels, from saved data or by asking the
 * user to mark objects, writes the vectors to map.dat and the labels to their own file, and then
 * calls randinit, vsom twice, qerror and vcal. Many of the tests stop, refuse or break one of
 * these steps and check what must still be on disk. Files stay in the folder between the runs of
 * one test, so an earlier Analyze often sets the scene for the next.
 */
#include "tests/PlugIns/DataBase/NIVRA/Workflow.h"

#include "PlugIns/DataBase/NIVRA/Labels.h"
#include "tests/support/BusyHost.h"
#include "tests/support/Images.h"

namespace
{

using namespace testing;

// The positions are the middles of the fixture's boxes: x from 10 to 19 gives 14.5, written as 15,
// and y from 20 to 24 gives 22. The other two boxes lie 20 further right each.
const std::string kSaved = "img.tif 15 22 a\nimg.tif 35 22 b\nimg.tif 55 22 c\n";
const std::string kAllPrograms = "randinit vsom vsom qerror vcal ";

class Training : public CWorkflowTest
{
protected:
    Training() { Configure("NIVRA_COLLECT", "-1"); }

    void OnMarking(std::function<void(CCollection&)> mark)
    {
        // The lambda handed to the collection captures nothing, so the callable reaches it through
        // a static. The static outlives the test, but the locals captured by reference do not, so
        // a test that marks objects must install its own callable.
        static std::function<void(CCollection&)> s_mark;
        s_mark = std::move(mark);
        m_collection.m_markCallback = [](CCollection* marking) { s_mark(*marking); };
    }

    // Switches to the real training programs with a small map and short runs. NIVRA_ALPHA2 is left
    // unset, so a test that needs the second training pass must configure it.
    void UseRealPrograms()
    {
        for (const auto& [key, value] : {std::pair{"SOM_PAK_DIR", BIN_DIR "/som"},
                                         {"NIVRA_NODE_X", "2"},
                                         {"NIVRA_NODE_Y", "2"},
                                         {"NIVRA_TOPOL", "hexa"},
                                         {"NIVRA_NEIGH", "bubble"},
                                         {"NIVRA_RLEN1", "10"},
                                         {"NIVRA_ALPHA1", "0.5"},
                                         {"NIVRA_RADIUS1", "2"},
                                         {"NIVRA_RLEN2", "20"},
                                         {"NIVRA_RADIUS2", "1"}})
            Configure(key, value);
    }

    void ForgetLabels()
    {
        // The same text that Feature returns for an absent feature, so "-" in an expected list
        // means no label in either case.
        for (int i = 0; i < 3; ++i)
            Object(i).SetFeatureString("LabeledAs", "-");
    }
};

TEST_F(Training, ThePluginDescribesItself)
{
    EXPECT_EQ(m_library.GetExports(), (Strings{"Analyze", "Done", "GetInfo", "GetType", "Init", "SetupDll"}));
    std::string info = "old";
    EXPECT_EQ(m_library.Call<std::string&>("GetInfo", info), 0);
    EXPECT_EQ(info, "NIVRA ver $Revision: 1.3 $ (Debug)");
    EXPECT_EQ(std::tuple(m_library.Call("GetType"), m_library.Call("Init"), m_library.Call("Done")),
              std::tuple(3, 1, 1));
}

// Does not use the fixture, which has the library open through m_library: loading a library again
// in the same process does not initialise it a second time, and there would be nothing to trace.
TEST(Nivra, TracesItsLoadingAndUnloading)
{
    EXPECT_EQ(TraceOf([] { const CLibrary library("NIVRA"); }),
              "NIVRA.DLL Initializing!\nNIVRA.DLL Terminating!\n");
}

TEST_F(Training, NeedsAConfiguration)
{
    WriteBytes("nivra.ini", "no section\n");
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(m_user.GetBoxes(), Strings{ErrorBox("Empty configuration file")});
    EXPECT_THAT(m_collection.m_messages, ElementsAre("NIVRA is started"));
    EXPECT_EQ(std::pair(m_stage, m_percent), std::pair(3, 0.0f));
}

TEST_F(Training, WritesBothFilesAndRunsThePrograms)
{
    Object(0).SetFeatureString("LabeledAs", "two\r\nlines");
    Object(0).SetFeatureString("B", "12345678901234567");
    Object(1).SetFeatureString("A", " 12.5 ");
    Object(1).SetFeatureString("B", "1 2");
    Object(2).SetFeatureString("A", "");
    Object(2).SetFeatureString("B", "3\n");
    Object(2).SetFeatureInt("OriginalImage", 9);
    WriteBytes("qerror.says", "0.25");

    EXPECT_EQ(Analyze(), 1);
    // The heading 2 counts the features P0 and P1. Values are right-aligned to 16 characters, and
    // the one with 17 is written whole rather than cut. An empty value, "1 2" and "3\n" would
    // upset the columns, so each becomes x. The line break inside the label turns into one blank,
    // and a missing label into unkn.
    EXPECT_EQ(ReadText("map.dat"), "2\n"
                                   "               0 12345678901234567 two lines\n"
                                   "           12.5                 x unkn\n"
                                   "               x                x unkn\n");
    // The third object refers to image 9, which does not exist, so its record starts with an empty
    // name.
    EXPECT_EQ(ReadText("labels"), "img.tif 15 22 two lines\nimg.tif 35 22 unkn\n 55 22 unkn\n");
    EXPECT_EQ(ReadText("calls"), kAllPrograms);
    EXPECT_THAT(m_collection.m_messages,
                ElementsAre("NIVRA is started", "Initializing map", "Traninig step 1", "Traninig step 2",
                            "Quantization error: 0.25 per sample"));
    EXPECT_EQ(std::pair(m_stage, m_percent), std::pair(3, 100.0f));
    EXPECT_THAT(m_user.GetBoxes(), IsEmpty());
}

TEST_F(Training, NoObjectBecomesAComment)
{
    // The text has exactly 16 characters and fills its column, so without the replacement by x the
    // row would begin with # and be taken for a comment.
    Object(0).SetFeatureString("A", "#234567890123456");
    EXPECT_EQ(Analyze(), 1);
    EXPECT_THAT(ReadText("map.dat"), StartsWith("2\n               x "));
}

TEST_F(Training, MarksImageByImageAndLabelByLabel)
{
    Configure("L0", "a");
    Configure("L1", "b");
    WriteBytes("labels", kSaved);
    m_collection.GetImages()->Add(MakeGreyImage({{7}}));
    m_collection.GetCollectionObject()->SetFeatureString("Image1", "other.tif");
    Object(0).SetFeatureInt("OriginalImage", 1);

    // What each call is offered, and what it sets "Marked" to.
    Strings offered;
    // Objects 1 and 2 belong to the first image and object 0 to the second. Label a marks both of
    // the first pair. For label b the value 2 does not count as a mark, so object 1 keeps a while
    // object 2 changes to b. On the second image a is declined and b is marked.
    std::deque<std::vector<int>> marks = {{1, 1}, {2, 1}, {0}, {1}};
    OnMarking([&](CCollection& marking) {
        std::string offer = std::to_string(RowsOf(*marking.GetImages()->GetImage(0))[0][0]);
        for (int i = 0; i < marking.GetObjects()->Count(); ++i)
        {
            CImageObject& copy = *marking.GetObjects()->GetObject(i);
            offer += ' ' + marking.GetImageNameOf(copy) + '#' + copy.GetFeatureString("Original_position") +
                     '=' + copy.GetFeatureString("Marked");
            copy.SetFeatureInt("Marked", marks.front()[i]);
            // In the last call the copy claims position 3, one past the last object, so its mark
            // cannot be carried back and object 0 stays without a label.
            if (marks.size() == 1)
                copy.SetFeatureInt("Original_position", 3);
        }
        offered.push_back(offer);
        marks.pop_front();
    });

    m_user.Answer(IDNO);
    EXPECT_EQ(Analyze(), 1);
    const std::string first = "0 img.tif#1=0 img.tif#2=0";
    EXPECT_EQ(offered, (Strings{first, first, "7 other.tif#0=0", "7 other.tif#0=0"}));
    EXPECT_EQ(Feature("LabeledAs"), (Strings{"-", "a", "b"}));
    // The marks were set on copies, and none of them may leak into the features of the real
    // objects.
    EXPECT_EQ(Feature("Marked"), Strings(3, "-"));
    const std::string a = "SaveData setup Q12: Please, mark:\n\na\n\n objects";
    const std::string b = "SaveData setup Q12: Please, mark:\n\nb\n\n objects";
    EXPECT_EQ(m_user.GetBoxes(), (Strings{kSavedDataQuestion, a, b, a, b}));
    EXPECT_THAT(m_collection.m_messages, Contains("Marking b").Times(2));
}

TEST_F(Training, ReadsSavedLabelsByLinesOrByWords)
{
    // A record fits an object if it is less than 5 away from the written middle in both
    // directions: 19.9 and 17.1 are 4.9 away from 15 and 22, while 40 and 17 are exactly 5 away
    // from 35 and 22. Image names are compared with case. Records separated by single blanks are
    // read by lines, so a label may hold blanks and a garbled line costs only itself; tabs,
    // repeated blanks or records broken across lines are still understood word by word.
    const std::pair<std::string, Strings> cases[] = {
        {"img.tif 19.9 17.1 a\r\nimg.tif 40 22 b\r\nimg.tif 55 17 c\r\n", {"a", "-", "-"}},
        {"IMG.tif 15 22 a\nimg.tif 35 22 b", {"-", "b", "-"}},
        {"\nimg.tif\t15   22   a img.tif 35\n22 b\n\nimg.tif 55 22 c extra", {"a", "b", "c"}},
        {"img.tif  15  22  a\nimg.tif  35  22  b\n", {"a", "b", "-"}},
        {"img.tif 15 22 a\ngarbled\nimg.tif 55 22 c\n", {"a", "-", "c"}},
        {"img.tif 15 22 a\nimg.tif 35 22", {"a", "-", "-"}},
        {"img.tif 15 22 two words\n", {"two words", "-", "-"}},
        {"\xEF\xBB\xBFimg.tif 15 22 two words\n", {"two words", "-", "-"}},
        {"\xEF\xBB\xBFimg.tif\t15 22 a\n", {"a", "-", "-"}},
        {"\xEF\xBB\xBF", {"-", "-", "-"}},
        {"", {"-", "-", "-"}},
    };
    for (const auto& [file, labels] : cases)
    {
        // Each run leaves its labels on the objects, and without this a record that was not read
        // would seem to have been.
        ForgetLabels();
        WriteBytes("labels", file);
        EXPECT_EQ(Analyze(), 1) << file;
        EXPECT_EQ(Feature("LabeledAs"), labels) << file;
    }
}

TEST_F(Training, GetsBackEveryLabelThatItWrote)
{
    const Strings labels = {"", " red  cell ", "12"};
    for (const char* imageName : {"my picture 1 2.tif", "", "line\nbreak"})
    {
        // With no saved file the first run writes the labels that the objects carry. The second
        // run, after they are forgotten, can take them only from that file.
        std::remove("labels");
        m_collection.GetCollectionObject()->SetFeatureString("Image0", imageName);
        for (int i = 0; i < 3; ++i)
            Object(i).SetFeatureString("LabeledAs", labels[i]);
        EXPECT_EQ(Analyze(), 1) << PrintToString(m_user.GetBoxes());
        ForgetLabels();
        EXPECT_EQ(Analyze(), 1) << PrintToString(m_user.GetBoxes());
        EXPECT_EQ(Feature("LabeledAs"), labels);
    }
}

TEST_F(Training, RefusesSavedDataOfAnotherPicture)
{
    m_collection.GetCollectionObject()->SetFeatureString("Image0", "");
    Object(1).m_box = {}; // would match a record that is missing, were that read as zeros
    WriteBytes("labels", "img.tif 15 22 a\n");
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(m_user.GetBoxes(),
              (Strings{kSavedDataQuestion, ErrorBox("Saved data does not match the objects")}));
    EXPECT_EQ(ReadBytes("labels"), "img.tif 15 22 a\n");
    // Neither map.dat nor calls is there, so the run ended before it wrote a vector or started a
    // program.
    EXPECT_EQ(ListFolder(), (Strings{"labels", "nivra.ini", "pak"}));
}

TEST_F(Training, AStopKeepsTheSavedLabels)
{
    WriteBytes("labels", kSaved);
    Configure("L0", "new");
    OnMarking([&](CCollection& marking) {
        for (int i = 0; i < 3; ++i)
            marking.GetObjects()->GetObject(i)->SetFeatureInt("Marked", 1);
        // The flag is raised while the marks are being returned. It is noticed after the first
        // object, which is why only that one gets the new label although all three were marked.
        m_stop = true;
    });
    m_user.Answer(IDNO);
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(Feature("LabeledAs"), (Strings{"new", "-", "-"}));
    EXPECT_EQ(ReadText("map.dat"), "<missing>");

    // The flag is still set, so this run breaks off after the first value of the first row and
    // leaves a partial map.dat.
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(ReadText("map.dat"), "2\n               0 ");

    // From here the plug-in watches the percentage instead of m_stop, so the run gets past the
    // vectors and stops at 20 percent, still before the labels file is replaced.
    StopAtFirstProgress();
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(m_percent, 20);
    EXPECT_EQ(m_user.GetBoxes(), Strings{kSavedDataQuestion});
    EXPECT_EQ(ReadBytes("labels"), kSaved);
    EXPECT_EQ(ListFolder(), (Strings{"labels", "map.dat", "nivra.ini", "pak"}));
}

TEST_F(Training, KeepsThePreviousFileIfALabelIsDropped)
{
    // The second record fits no object, so its label would be lost. The file ends in Ctrl-Z, which
    // text mode on Windows takes for the end of the file, so the copy has to be made byte by byte.
    const std::string dust = "img.tif 15 22 a\r\nimg.tif 2 2 b\r\nimg.tif 35 22 \x1a";
    // A copy is kept only if a real label would vanish. Records that fit an object lose nothing,
    // and neither does an unkn for another picture, but not_unkn is a label like any other.
    // Answering no discards the saved labels, so that case keeps a copy too. Names already taken
    // are passed over: labels.bak, then labels.bak2, then labels.bak3.
    const std::tuple<std::string, int, std::string> cases[] = {
        {kSaved, IDYES, ""},
        {"\xEF\xBB\xBFimg.tif 15 22 a\r\n \t\nother.tif 1 1\tunkn \n", IDYES, ""},
        {kSaved, IDNO, "labels.bak"},
        {dust, IDYES, "labels.bak2"},
        {"img.tif 15 22 a\nimg.tif 1 1 not_unkn\n", IDYES, "labels.bak3"},
    };
    for (const auto& [file, answer, copy] : cases)
    {
        for (int i = 0; i < 3; ++i)
            Object(i).SetFeatureString("LabeledAs", "unkn");
        m_collection.m_messages.clear();
        WriteBytes("labels", file);
        m_user.Answer(answer);
        EXPECT_EQ(Analyze(), 1) << file;
        if (copy.empty())
        {
            EXPECT_THAT(ListFolder(), Each(Not(HasSubstr(".bak")))) << file;
            EXPECT_THAT(m_collection.m_messages, Each(Not(HasSubstr("changed")))) << file;
            continue;
        }
        EXPECT_EQ(ReadBytes(copy), file);
        EXPECT_THAT(m_collection.m_messages,
                    Contains("The labels have changed; the previous file is kept as " + copy));
    }
    EXPECT_EQ(ReadBytes("labels.bak"), kSaved);
}

TEST_F(Training, RefusesFilesThatWouldNotKeepTheLabelsBeforeItAsks)
{
    const std::string positions = "Couldn't open file to save positions of the objects";
    const std::string data = "Couldn't open file to save output data ";
    const std::string same = "The user input file must not be the map or its data file";
    // With a label configured, a run that got as far as marking would show a prompt. The single
    // error box expected below proves that the paths are checked earlier.
    Configure("L0", "a");
    std::filesystem::create_directory("taken.dat");
    for (const char* name : {"labels", "read-only", "map", "map.dat"})
        WriteBytes(name, kSaved);
    SetReadOnly("read-only");
    const Strings files = ListFolder();

    // The same file must be recognised under different spellings, also when it does not exist yet,
    // as with ./new. The name map.res is refused as well, while map.save, tried at the end, is
    // free to use.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"missing/labels", "missing/map", positions},
        {"read-only", "map", positions},
        {"pak", "map", positions},
        {"new", "missing/map", data},
        {"labels", "taken", data},
        {"./map", "map", same},
        {"pak/../map.dat", "map", same},
        {"./new", "new", same},
        {"new.dat", "./new", same},
        {"map.res", "map", same},
    };
    for (const auto& [userInput, map, error] : cases)
    {
        Configure("NIVRA_USER_IN", userInput);
        Configure("NIVRA_PAK_MAP", map);
        EXPECT_EQ(Analyze(), 0);
        EXPECT_EQ(m_user.GetBoxes(), Strings{ErrorBox(error)}) << userInput;
        // Trying whether a file can be opened must leave nothing behind, such as an empty "new"
        // when only the map's folder is missing.
        EXPECT_EQ(ListFolder(), files) << userInput;
    }
    EXPECT_THAT((Strings{ReadBytes("labels"), ReadBytes("map"), ReadBytes("map.dat")}), Each(kSaved));

    Configure("NIVRA_USER_IN", "map.save");
    EXPECT_EQ(Analyze(), 1);
}

TEST_F(Training, ReportsSavedDataThatCannotBeRead)
{
    const Strings labels;
    // Called directly, because Analyze refuses a folder as the user input file before it would try
    // to read it.
    m_user.Attend([&] { EXPECT_EQ(LoadOrMarkLabels(&m_collection, &labels, "pak"), 0); });
    EXPECT_EQ(m_user.GetBoxes(), (Strings{kSavedDataQuestion, ErrorBox("Can not open saved data file")}));
}

TEST_F(Training, OnlyASuccessReplacesTheMap)
{
    UseRealPrograms();
    // Runs one training and checks the whole folder afterwards, so a temporary or backup file left
    // behind by any outcome fails the test. The map is expected exactly when it exists; the
    // callers check its content.
    const auto train = [&](const char* secondRate, const std::string& more = "") {
        Configure("NIVRA_ALPHA2", secondRate);
        const int result = Analyze();
        Strings files = {"labels", "map.dat", "nivra.ini", "pak"};
        if (ReadBytes("map") != "<missing>")
            files.push_back("map");
        if (!more.empty())
            files.push_back(more);
        EXPECT_THAT(ListFolder(), UnorderedElementsAreArray(files));
        return result;
    };
    // The decimal comma makes the second vsom pass fail, when the earlier programs have already
    // produced a map. That half-trained map must not remain.
    EXPECT_EQ(train("0,02"), 0);
    EXPECT_THAT(m_user.GetBoxes(), ElementsAre(HasSubstr("-rlen 20 -alpha 0,02 -radius 1\n")));
    EXPECT_EQ(ReadBytes("map"), "<missing>");

    // Mixed line ends and a Ctrl-Z show whether the old map is put back byte for byte. The map.bak
    // beside it belongs to the user and must be neither overwritten nor removed.
    const std::string good = "2 hexa\r\n\n\x1a";
    WriteBytes("map", good);
    WriteBytes("map.bak", "the user's own");
    EXPECT_EQ(train("0,02", "map.bak"), 0);
    EXPECT_EQ(ReadBytes("map"), good);

    SetReadOnly("map");
    // The rate is valid this time, so the read-only map alone is what makes randinit, the first
    // program, fail.
    EXPECT_EQ(train("0.02", "map.bak"), 0);
    EXPECT_THAT(m_user.GetBoxes(), ElementsAre(kSavedDataQuestion, HasSubstr("randinit")));
    SetReadOnly("map", false);

    EXPECT_EQ(train("0.02", "map.bak"), 1);
    EXPECT_THAT(ReadText("map"), StartsWith("2 hexa 2 2 bubble\n"));
    EXPECT_EQ(ReadBytes("map.bak"), "the user's own");
}

TEST_F(Training, AnExceptionFromTheHostEndsTheProgramAndPutsTheMapBack)
{
    WriteBytes("map", "good");
    WriteBytes("vsom.hang", "");
    const CBusyHost host([] {
        // The callback runs repeatedly while the host pumps messages, and it waits until the log
        // shows that vsom has started. What it throws is an int, so a handler for std::exception
        // alone would miss it.
        if (ReadText("calls") != "randinit vsom ")
            return;
        WriteBytes("map", "half trained");
        throw 1;
    });
    EXPECT_EQ(Analyze(), 0);
    EXPECT_EQ(m_user.GetBoxes(), Strings{ErrorBox("Unexpected error")});
    EXPECT_EQ(ReadBytes("map"), "good");
    // Ending a process takes a moment, so the check is repeated rather than made once.
    EXPECT_TRUE(Eventually([] { return HasStandInEnded("vsom"); }));
}

TEST_F(Training, AMapServesOneRunAtATime)
{
    Configure("L0", "a");
    OnMarking([&](CCollection& /*marking*/) {
        // This runs inside the first Analyze, which already holds the map. The second collection
        // shares the settings, and spelling the map ./map must not get it past the check, whether
        // collecting is off or on.
        const Strings files = ListFolder();
        CCollection other;
        *other.GetSettings() = *m_collection.GetSettings();
        for (const char* collect : {"0", "1"})
        {
            Configure("NIVRA_COLLECT", collect);
            Configure("NIVRA_PAK_MAP", "./map");
            EXPECT_EQ(m_library.Call("Analyze", &other), 0);
        }
        EXPECT_EQ(ListFolder(), files);
    });
    EXPECT_EQ(Analyze(), 1);
    const std::string inUse = ErrorBox("The map is in use by another run");
    EXPECT_THAT(m_user.GetBoxes(), ElementsAre(HasSubstr("Please, mark"), inUse, inUse));
    // The refused runs did not disturb the first, which completes, and whatever guarded the map
    // has left no file.
    EXPECT_EQ(ListFolder(), (Strings{"calls", "labels", "map.dat", "nivra.ini", "pak"}));
}

TEST_F(Training, ACollectionWithoutObjectsKeepsTheSavedLabels)
{
    WriteBytes("labels", kSaved);
    UseRealPrograms();
    m_collection.GetObjects()->Clear();
    m_user.Answer(IDNO);
    EXPECT_EQ(Analyze(), 0);
    EXPECT_THAT(m_user.GetBoxes(), ElementsAre(kSavedDataQuestion, HasSubstr("holds no vector")));
    EXPECT_EQ(ReadBytes("labels"), kSaved);
}

TEST_F(Training, StopsAtAFailedProgramButForQerror)
{
    // The percentage stays where the failed step began: 40 for randinit, 70 for the first vsom, 90
    // for vcal. A failed qerror costs only the quality figure, so the run goes on to vcal and
    // succeeds.
    const std::tuple<std::string, int, std::string, float> cases[] = {
        {"randinit.fail", 0, "randinit ", 40},
        {"vsom.crash", 0, "randinit vsom ", 70},
        {"vcal.fail", 0, kAllPrograms, 90},
        {"qerror.fail", 1, kAllPrograms, 100},
    };
    for (const auto& [fault, result, calls, percent] : cases)
    {
        // Otherwise the file written by the previous case would raise the question about saved
        // data, and the box would not be the only one.
        std::remove("labels");
        WriteBytes(fault, "");
        EXPECT_EQ(Analyze(), result);
        EXPECT_EQ(ReadText("calls"), calls);
        EXPECT_EQ(m_percent, percent);
        EXPECT_THAT(m_user.GetBoxes(), ElementsAre(StartsWith(ErrorBox("Problem with executing: pak/"))));
        std::remove(fault.c_str());
    }
    // The error text takes the place of the number. Its closing \r\n becomes two blanks, which
    // together with the one before "per" makes three.
    EXPECT_EQ(m_collection.m_messages.back(),
              "Quantization error: !Error of REDIRECTION!Program ended with exit code 3   per sample");
}

} // namespace
