/*
 * Loads the Polar plug-in as a library, calls its exported functions and compares the images it
 * makes with those of a slow reference. The fixture holds the library, one collection and a random
 * generator; tests fill the collection with a source image and objects, then call Extract, which
 * replaces each object's image in place. Random and borderline cases go through
 * ExpectTheReferenceResult. Small hand-made images pin down the direction of the rays and the
 * choice of background, and extreme boxes are checked by literal values because the reference
 * can't handle them.
 */
#include "tests/PlugIns/Features/Polar/Reference.h"
#include "tests/support/Images.h"
#include "tests/support/Libraries.h"

#include "platform/classlib/Extension.h"

#include <climits>

namespace
{

using namespace testing;

class Polar : public Test
{
protected:
    int Extract() { return m_library.Call("ExtractFeature", &m_collection); }
    CImageObject& Object(int index) { return *m_collection.GetObjects()->GetObject(index); }

    void AddSolidObject(const CBoundingBox& box)
    {
        CImageObject object;
        object.m_box = box;
        // The mask stops at 50 by 50 so that a box of extreme size doesn't ask for a huge one; a
        // larger box therefore reaches beyond its mask.
        object.GetMask()->Create(std::min(box.Width(), 50), std::min(box.Height(), 50), 1);
        object.GetMask()->Invert();
        m_collection.GetObjects()->Add(object);
    }

    void ExpectTheReferenceResult()
    {
        // The copy has to be taken before Extract runs, since both functions overwrite the object
        // images of the collection they are given.
        CCollection expected;
        expected = m_collection;
        ReferenceExtractFeature(&expected);
        ASSERT_EQ(Extract(), 1);
        for (int i = 0; i < expected.GetObjects()->Count(); ++i)
        {
            const CImage& wanted = *expected.GetObjects()->GetObject(i)->GetImage();
            const CImage& got = *Object(i).GetImage();
            ASSERT_EQ(got.GetType(), wanted.GetType());
            for (int k = 0; k < CImage::kMaxPlanes; ++k)
                ASSERT_TRUE(RowsOf(*got.GetPlane(k)) == RowsOf(*wanted.GetPlane(k)))
                    << "object " << i << " plane " << k;
        }
    }

    CLibrary m_library{"Polar"};
    CCollection m_collection;
    // The fixed seed, renewed with the fixture for each test, makes a failing case repeatable.
    std::mt19937 m_random{1};
};

TEST_F(Polar, DescribesItself)
{
    EXPECT_EQ(m_library.GetExports(), (Strings{"ExtractFeature", "GetInfo", "GetType", "SetupDll"}));
    std::string info = "old";
    EXPECT_EQ(m_library.Call<std::string&>("GetInfo", info), 1);
    EXPECT_EQ(info, "Polar feature ($Revision: 1.4 $) (Debug)");
    EXPECT_EQ(m_library.Call("GetType"), 4);
    EXPECT_EQ(m_library.Call<const char*>("SetupDll", nullptr), 1);

    std::string version(FindResourceInChain(16, 1).bytes);
    // The resource text is UTF-16. Without its zero bytes it becomes plain ASCII and each key runs
    // straight into its value, as in "OriginalFilenamePolar.DLL".
    version.erase(std::remove(version.begin(), version.end(), '\0'), version.end());
    EXPECT_THAT(version, AllOf(HasSubstr("040904B0"), HasSubstr("OriginalFilenamePolar.DLL"),
                               HasSubstr("FileVersion1, 0, 0, 1")));
}

TEST_F(Polar, EqualsTheReferenceForEveryType)
{
    const auto between = [&](int low, int high) {
        // Both ends are included: between(0, 3) takes the remainder by 4 and gives 0 to 3.
        return low + static_cast<int>(m_random() % (high - low + 1));
    };
    for (const int type : {8, 14, 16, 24, 32})
    {
        SCOPED_TRACE(type);
        m_collection.Clear();
        m_collection.GetImages()->Add(RandomImage(100, type, m_random));
        m_collection.GetImages()->Add(CImage());
        for (int i = 0; i < 60; ++i)
        {
            // Some are inverted, some stick out of the image, and some have a mask of another size.
            const int x = between(-15, 90);
            const int y = between(-15, 90);
            // An offset of -4 gives a width of -3, an inverted box; 45 gives the largest width,
            // 46.
            CImageObject object =
                RandomObject(MakeBox(x, x + between(-4, 45), y, y + between(-4, 45)), m_random);
            if (i % 5 == 0)
            {
                object.GetMask()->Create(between(1, 60), between(1, 60), 2);
                // 3600 is 60 * 60, the largest mask possible here, so smaller ones are filled too.
                // Multiples of 256 have a low byte of zero, so a mask test that read only that
                // byte would take each pixel for unset.
                for (int k = 0; k < 3600; ++k)
                    object.GetMask()->SetAt(k, between(0, 3) * 256);
            }
            // An old image of another size and type, which the result must replace completely.
            object.GetImage()->Create(3, 3, 32, 5, 5);
            // Index 1 is the empty image. The reference reads image 0 regardless, so the plug-in
            // must not follow this feature.
            object.SetFeatureInt("OriginalImage", 1);
            m_collection.GetObjects()->Add(object);
        }
        ExpectTheReferenceResult();
    }
}

TEST_F(Polar, EqualsTheReferenceAroundTheLargestCanvas)
{
    m_collection.GetImages()->Add(RandomImage(100, 8, m_random));
    // With the margin of 30, a width of 4066 needs a canvas of exactly 4096, the largest an image
    // can have, and 4067 is one too many. The last box checks that an ordinary object still works
    // after the huge ones.
    for (const int width : {4066, 4067, 9000, 20})
        m_collection.GetObjects()->Add(RandomObject(MakeBox(90 - width, 89, 3, 9), m_random));
    ExpectTheReferenceResult();
}

TEST_F(Polar, EqualsTheReferenceAtTheEdgesOfTheSource)
{
    m_collection.GetImages()->Add(RandomImage(10, 8, m_random));
    for (const int first : {-1, 0, 5, 6}) // flush with an edge, and one pixel past it
    {
        AddSolidObject(MakeBox(first, first + 4, 2, 6));
        AddSolidObject(MakeBox(2, 6, first, first + 4));
    }
    ExpectTheReferenceResult();
}

TEST_F(Polar, TheFirstColumnMayDecideTheBackground)
{
    // Among pixels of 128 the mean stays at 127 if it comes from below, and at 128 if from above.
    Rows pixels(4, std::vector<int>(40, 128));
    // The two extra pixels lie in the first column of the second box and are averaged first. They
    // lift its mean above 128, from where it sinks to 128 and stays.
    pixels[2][0] = pixels[3][0] = 255;
    m_collection.GetImages()->Add(MakeGreyImage(pixels));
    AddSolidObject(MakeBox(0, 39, 0, 1));
    AddSolidObject(MakeBox(0, 39, 2, 3));
    ExpectTheReferenceResult();
    // The last row lies 35 pixels from the centre, outside the box, and shows pure background. A
    // mean of 127 is 128 away from white, which is not less than 127, so white wins; a mean of 128
    // is only 127 away, so black does.
    EXPECT_THAT(RowsOf(*Object(0).GetImage()).back(), Each(255));
    EXPECT_THAT(RowsOf(*Object(1).GetImage()).back(), Each(0));
}

TEST_F(Polar, TheRaysReachTheVeryCornersOfTheBox)
{
    // The level 9 leads to a background of 255, so one corner pixel missed or added by a ray
    // changes the result.
    m_collection.GetImages()->Add(MakeGreyImage(Rows(20, std::vector<int>(20, 9))));
    for (int right = 0; right < 20; ++right)
        for (const int bottom : {right, right / 2})
            AddSolidObject(MakeBox(0, right, 0, bottom));
    ExpectTheReferenceResult();
}

TEST_F(Polar, RaysTurnClockwiseFromTheLeftAndTheBackgroundContrasts)
{
    // The running mean ends on the bottom right pixel: at 128 in the first square, at 127 in the second.
    m_collection.GetImages()->Add(
        MakeGreyImage({{0, 2, 0, 0, 2, 0}, {1, 9, 3, 1, 9, 3}, {0, 4, 254, 0, 4, 253}}));
    AddSolidObject(MakeBox(0, 2, 0, 2));
    AddSolidObject(MakeBox(3, 5, 0, 2));
    ASSERT_EQ(Extract(), 1);

    const Rows rows = RowsOf(*Object(0).GetImage());
    // A box of 3 gives a canvas of 3 + 30 = 33 and 33 / 2 + 1 = 17 rows. Row 0 is the centre,
    // which falls on the 9, and row 1 visits its four neighbours.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0], std::vector<int>(360, 9));
    EXPECT_EQ(std::tuple(rows[1][0], rows[1][90], rows[1][180], rows[1][270]), std::tuple(1, 2, 3, 4));
    EXPECT_THAT(rows[16], Each(0));
    EXPECT_THAT(RowsOf(*Object(1).GetImage())[16], Each(255));
}

TEST_F(Polar, SurvivesAnyBox)
{
    m_collection.GetImages()->Add(MakeGreyImage({{9}}));
    AddSolidObject(MakeBox(INT_MAX, INT_MIN, INT_MAX, INT_MIN));
    AddSolidObject(MakeBox(INT_MIN, INT_MAX, INT_MIN, INT_MAX));
    AddSolidObject(MakeBox(INT_MAX - 1, INT_MAX, INT_MIN, INT_MIN + 1));
    ASSERT_EQ(Extract(), 1);
    // An inverted box counts as empty: the canvas is the bare margin of 30, which gives 30 / 2 + 1
    // = 16 rows, and a mean of 0 makes them white.
    EXPECT_EQ(RowsOf(*Object(0).GetImage()), Rows(16, std::vector<int>(360, 255)));
    EXPECT_EQ(Object(1).GetImage()->GetHeight(), 4096);
    EXPECT_EQ(Object(1).GetImage()->GetPlane0()->Max(), 0);
    // The box lies far outside the source, where pixels read as 0, and its mask is set, so the
    // centre is black instead of background.
    EXPECT_THAT(RowsOf(*Object(2).GetImage())[0], Each(0));
}

TEST_F(Polar, MarksAndReportsButNeedsASourceImage)
{
    int stage = 0;
    float percent = -1;
    // The stop flag is on throughout, yet all four objects must be processed: this function
    // doesn't heed it.
    bool stop = true;
    m_collection.SetProgressTargets(&stage, &percent);
    m_collection.m_stopPtr = &stop;
    for (int i = 0; i < 4; ++i)
        AddSolidObject({});

    EXPECT_EQ(Extract(), 0);
    // A refused call must leave no marks, neither on objects nor on the collection.
    EXPECT_EQ(Object(0).GetFeatureCount() + m_collection.GetCollectionObject()->GetFeatureCount(), 0u);

    m_collection.GetImages()->Add(CImage());
    EXPECT_EQ(Extract(), 1);
    // Progress is reported before an object is done, so the last of four reports 3 / 4 = 75 %.
    EXPECT_EQ(std::pair(stage, percent), std::pair(4, 75.0f));
    EXPECT_EQ(Object(3).GetFeatureString("Transformed"), "Polar");
    EXPECT_EQ(Object(3).GetImage()->GetIntAttribute() + Object(3).GetImage()->GetFloatAttribute(), 2);

    m_collection.Clear();
    // With no object left to process the call still succeeds and marks the collection.
    EXPECT_EQ(Extract(), 1);
    EXPECT_EQ(m_collection.GetCollectionObject()->GetFeatureString("Polar"), "1");
}

} // namespace
