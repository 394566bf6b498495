/*
 * Checks the image class in memory: how each type stores its channels in planes, how sizes are
 * limited, and how the region functions read odd coordinates. Most cases use a grey image of one
 * or two rows, so the expected pixels can be written out in full. Coordinates reach up to the
 * limits of int, and sizes must then end between 1 and 4096.
 */
#include "framework/Image.h"

#include "tests/support/Images.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

CPixel Grey(std::uint16_t level)
{
    return {level, level, level, 0};
}

TEST(Image, EachTypeMapsChannelsToItsPlanes)
{
    // Planes of 8 bits keep 300 as 300 - 256 = 44, while type 14 keeps it whole. The maximum is
    // not enforced on writing: type 16 returns 44 although it reports 31. Only type 32 gives back
    // the fourth channel.
    const struct
    {
        int type;
        CPixel readBack;
        std::uint16_t maximum;
        bool hasColourPlanes;
    } cases[] = {
        {8, {44, 44, 44, 0}, 255, false},  {14, {300, 300, 300, 0}, 65535, false},
        {16, {44, 20, 30, 0}, 31, false},  {24, {44, 20, 30, 0}, 255, true},
        {32, {44, 20, 30, 40}, 255, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        CImage image;
        EXPECT_TRUE(image.Create(10, 10, c.type, 0, 0));
        image.SetPixel(3, 4, {300, 20, 30, 40});
        // Column 10 is just outside. Unchecked, it would land at offset 3 * 10 + 10 = 40, which is
        // pixel (0, 4), read back below.
        image.SetPixel(10, 3, {1, 1, 1, 1});
        EXPECT_EQ(image.GetPixel(3, 4), c.readBack);
        EXPECT_EQ(image.GetPixel(0, 4), CPixel());
        EXPECT_EQ(image.GetMaxValue(), CPixel(c.maximum, c.maximum, c.maximum, c.maximum));
        EXPECT_EQ(image.GetGreenPlane(), c.hasColourPlanes ? image.GetPlane1() : image.GetGreyPlane());
        EXPECT_EQ(image.GetAlphaPlane(), c.hasColourPlanes ? image.GetPlane3() : image.GetGreyPlane());
    }
}

TEST(Image, CreateClampsAndResizesTheUnusedPlanesButForType14)
{
    CImage image;
    image.Create(5000, 0, 32, 7, 2.5f);
    EXPECT_EQ(
        std::tuple(image.GetWidth(), image.GetHeight(), image.GetIntAttribute(), image.GetFloatAttribute()),
        std::tuple(4096, 1, 7, 2.5f));
    image.Create(2, 2, 14, 0, 0);
    // Type 14 leaves the unused plane at its former width, whereas type 24, which doesn't use it
    // either, shrinks it to one pixel.
    EXPECT_EQ(image.GetPlane3()->GetWidth(), 4096);
    image.Create(2, 2, 24, 0, 0);
    EXPECT_EQ(image.GetPlane3()->GetWidth(), 1);
}

TEST(ImageDeathTest, AnUnknownTypeEndsTheProcess)
{
    EXPECT_EXIT(CImage().Create(1, 1, 12, 0, 0), testing::ExitedWithCode(1), "");
}

TEST(ImageRegions, FindsTheFirstExtremeColumnByColumn)
{
    const CImage row = MakeGreyImage({{10, 200, 100, 5}});
    // All zeros mean the whole image.
    EXPECT_EQ(row.FindMax(0, 0, 0, 0), Grey(200));
    // The start is clipped to the image and the end is excluded, so the 5 in column 3 is not seen.
    EXPECT_EQ(row.FindMin(-9, -9, 3, 99), Grey(10));
    // An end below the start is not swapped with it: columns 1 to 2 would give 200.
    EXPECT_EQ(row.FindMax(2, 0, 1, 0), Grey(100));
    // Nothing is left to search here, so the minimum stays at its starting value, the largest
    // possible.
    EXPECT_EQ(row.FindMin(INT_MAX, 0, INT_MIN, 0), row.GetMaxValue());

    CImage colours;
    colours.Create(2, 2, 24, 0, 0);
    // The two pixels rank equal, so the first one met wins. Going down column 0 first meets (0, 1)
    // before (1, 0).
    colours.SetPixel(1, 0, {90, 0, 0, 0});
    colours.SetPixel(0, 1, {0, 90, 0, 0});
    EXPECT_EQ(colours.FindMax(0, 0, 0, 0), CPixel(0, 90, 0, 0));
}

TEST(ImageRegions, CopyRegionGivesAWholeImageEvenFromItself)
{
    // Ends are excluded, and an end of 0 means up to the edge. Otherwise reversed ends are
    // swapped: 2 to 1 copies column 1. Columns outside the source still count for the width but
    // stay 0: 5 to 2 gives 3, 0, 0. From -1 to 1 the width is 2, yet copying begins at column 0 of
    // the result, hence 1, 0.
    const struct
    {
        int x0, y0, x1, y1;
        Rows expected;
    } cases[] = {
        {1, 0, 2, 1, {{2}}},       {1, 0, 0, 9, {{2, 3}, {5, 6}}}, {2, 2, 1, 1, {{5}}},
        {5, 0, 2, 1, {{3, 0, 0}}}, {1, 0, -1, 1, {{1, 0}}},
    };
    for (const auto& c : cases)
    {
        CImage image = MakeGreyImage({{1, 2, 3}, {4, 5, 6}});
        // Source and target are the same image, so the pixels must be read before the target is
        // resized.
        EXPECT_TRUE(image.CopyRegion(&image, c.x0, c.y0, c.x1, c.y1));
        EXPECT_EQ(RowsOf(image), c.expected);
        EXPECT_EQ(image.GetWidth(), image.GetPlane0()->GetWidth());
    }

    CImage source;
    source.Create(3, 3, 32, 7, 2.5f);
    source.SetPixel(2, 2, {1, 2, 3, 4});
    CImage copy;
    EXPECT_TRUE(copy.CopyRegion(&source, 1, 1, 0, 0));
    EXPECT_FALSE(copy.CopyRegion(nullptr, 0, 0, 0, 0));
    EXPECT_EQ(copy.GetPixel(1, 1), CPixel(1, 2, 3, 4));
    EXPECT_EQ(copy.GetIntAttribute(), 7);
    // The reversed range is far wider than an int can hold and must end as the largest width.
    EXPECT_TRUE(copy.CopyRegion(&source, INT_MAX, 0, INT_MIN, 1));
    EXPECT_EQ(copy.GetWidth(), 4096);
}

TEST(ImageRegions, PadCentresTheOldContent)
{
    // dx is added to the width in total, and half of it, rounded towards 0, goes to the left: 3
    // puts one pixel before and two after, -3 drops one before and two after. With INT_MAX the old
    // content moves beyond the 4096 columns that remain.
    const std::tuple<int, int, Rows> cases[] = {
        {3, 0, {{9, 1, 2, 3, 4, 9, 9}}},           {-3, 0, {{2}}},
        {-2, 2, {{9, 9}, {2, 3}, {9, 9}}},         {INT_MIN, INT_MIN, {{9}}},
        {INT_MAX, 0, {std::vector<int>(4096, 9)}},
    };
    for (const auto& [dx, dy, expected] : cases)
    {
        CImage image = MakeGreyImage({{1, 2, 3, 4}});
        image.Pad(dx, dy, Grey(9));
        EXPECT_EQ(RowsOf(image), expected);
    }
}

TEST(ImageRegions, ReplaceOutsideInvertAndClear)
{
    CImage image = MakeGreyImage({{49, 50, 100, 101}});
    // A lower bound above the upper one changes nothing; otherwise the second call would turn all
    // pixels into 1. Both bounds themselves are kept.
    image.ReplaceOutside(Grey(100), Grey(50), Grey(7));
    image.ReplaceOutside(Grey(50), Grey(100), Grey(1));
    EXPECT_EQ(RowsOf(image), (Rows{{1, 50, 100, 1}}));
    image.Invert();
    EXPECT_EQ(RowsOf(image), (Rows{{254, 205, 155, 254}}));
    // Inverting reaches the planes that a grey image doesn't use as well, turning their 0 into
    // 255.
    EXPECT_EQ(image.GetPlane3()->Max(), 255);
    image.ClearPlanes();
    EXPECT_EQ(image.GetPlane0()->Max() + image.GetPlane3()->Max(), 0);
}

} // namespace
