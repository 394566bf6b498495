// Each allocation of a call fails in turn. The call must then fail, or give its usual result.
#include "tests/support/Memory.h"

#include "som/Files.h"
#include "tests/PlugIns/DataBase/NIVRA/Workflow.h"
#include "tests/support/Images.h"

namespace
{

using namespace testing;

// Repeats a call, failing its allocation 0, then 1 and so on, until a run gets through without an
// injected failure.
class Memory : public CWorkflowTest
{
protected:
    // `check` is given each result. `prepare` has all the memory that it wants.
    void Sweep(const std::function<void()>& prepare, const std::function<int()>& call,
               const std::function<void(int)>& check)
    {
        int failures = 0;
        bool hasFailed = true;
        // Also ends at the first failed expectation, so that one fault is not reported again for
        // each later index.
        for (int index = 0; hasFailed && !HasFailure(); ++index)
        {
            SCOPED_TRACE(index);
            prepare();
            // Neither 0 nor 1, so a call that never returns a result counts neither as a reported
            // failure nor as a success.
            int result = -1;
            m_user.Attend([&] { hasFailed = FailAllocation(index, [&] { result = call(); }); });
            check(result);
            // A run with an injected failure may still give 1 if the call can do without that
            // memory. The last run, with none, must give 1.
            EXPECT_TRUE(hasFailed || result == 1);
            failures += result == 0;
        }
        // Without a single 0 the sweep would have proved nothing about failures.
        EXPECT_GT(failures, 0);
    }
};

TEST_F(Memory, TheLoadersGiveFalse)
{
    WriteBytes("matrix", "1 2 3 4 5 6 7 8 9 10\n");
    CImage image;
    for (const std::string& path : {std::string("matrix"), SamplePath("first.tif")})
    {
        Sweep([] {}, [&] { return image.Load(path.c_str(), kImageRgb24, 0, 0); },
              [&](int isLoaded) {
                  // What counts as loaded must be whole: the matrix has ten columns, and no plane
                  // may lack its data.
                  EXPECT_TRUE(!isLoaded || image.GetWidth() >= 10);
                  for (int k = 0; isLoaded && k < image.GetPlaneCount(); ++k)
                      EXPECT_TRUE(image.GetPlane(k)->GetData());
              });
    }

    const std::string config = ReadBytes("nivra.ini");
    Sweep([] {}, [&] { return m_config.Load() && m_config.Save(); },
          [&](int /*result*/) { EXPECT_EQ(ReadBytes("nivra.ini"), config); });
}

TEST_F(Memory, PolarGivesZero)
{
    const CLibrary polar("Polar");
    // Empties the image before each run, so that a width of 360 can only come from this run.
    Sweep([&] { *Object(2).GetImage() = CImage(); },
          [&] { return polar.Call("ExtractFeature", &m_collection); },
          [&](int result) { EXPECT_TRUE(result == 0 || Object(2).GetImage()->GetWidth() == 360); });

    std::string info;
    Sweep([] {}, [&] { return polar.Call<std::string&>("GetInfo", info); }, [](int /*result*/) {});
}

TEST_F(Memory, ATrainingLosesNoLabelAndNoMap)
{
    const std::string labels = "img.tif 15 22 a label of several words\nimg.tif 35 22 b\nimg.tif 55 22 c\n";
    Configure("NIVRA_COLLECT", "1");
    // Puts the files back before each run, so that damage done by one cannot hide in the next. No
    // label in the file is "lost", so that text would show up in the comparison.
    const auto prepare = [&] {
        WriteBytes("labels", labels);
        WriteBytes("map", "good");
        std::remove("map.dat");
        for (int i = 0; i < 3; ++i)
            Object(i).SetFeatureString("LabeledAs", "lost");
    };
    // The files must be as prepared after a success too, with no temporary file left over. A
    // result other than 1 must have ended in an error box.
    const auto check = [&](int result) {
        EXPECT_EQ(ReadText("labels"), labels);
        EXPECT_EQ(ReadBytes("map"), "good");
        EXPECT_THAT(ListFolder(), Each(Not(AnyOf(EndsWith(".tmp"), EndsWith(".in-use")))));
        EXPECT_TRUE(result == 1 || m_user.GetBoxes().back().rfind(ErrorBox(""), 0) == 0);
    };
    Sweep(
        prepare, [&] { return m_library.Call("Analyze", &m_collection); }, check);
}

TEST_F(Memory, AMapFileOfOnlyAHeaderCostsNone)
{
    // 9999 * 9999 nodes of one component, with a block of 16 added, make 99980017, just within the
    // limit of 1e8 in CheckSize(). The size check thus lets the header pass, and the missing nodes
    // must be noticed before some 400 MB are allocated for them.
    WriteBytes("map", "1 hexa 9999 9999 bubble\n");
    EXPECT_LT(BytesAllocatedBy([] { EXPECT_ANY_THROW(som::ReadCodebook("map")); }), 1u << 20);
}

} // namespace
