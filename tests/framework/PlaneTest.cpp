/*
 * Exercises the sample plane at its edges: sizes out of range, positions outside, freed memory,
 * overlapping copies and raw byte counts. MakePlane builds a plane from rows and RowsOf turns the
 * result back into rows, so that one comparison covers both size and content.
 */
#include "framework/Plane.h"

#include "tests/support/Images.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

const Rows kSamples = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};

TEST(Plane, CreateClampsAndClears)
{
    CPlane plane;
    EXPECT_EQ(RowsOf(plane), Rows{{0}});
    plane.Set(0, 0, 9);
    // Sizes below 1 become 1, a sample size of 7 becomes 2 bytes, and the 9 set before must be
    // gone.
    EXPECT_TRUE(plane.Create(0, -5, 7));
    EXPECT_EQ(RowsOf(plane), Rows{{0}});
    EXPECT_EQ(plane.GetBytesPerSample(), 2);
    EXPECT_TRUE(plane.Create(INT_MAX, 4096, 0));
    EXPECT_EQ(plane.GetSize(), 4096 * 4096);
}

TEST(Plane, AbsorbsAccessOutside)
{
    for (const int bytes : {1, 2})
    {
        CPlane plane = MakePlane(kSamples, bytes);
        // In rows of four, (4, 0) would fall on the index of (0, 1), so a check of the index alone
        // would let it through.
        for (const auto& [x, y] : {std::pair{4, 0}, {0, 3}, {-1, 1}, {0, -1}, {INT_MAX, INT_MAX}})
        {
            plane.Set(x, y, 99);
            EXPECT_EQ(plane.Get(x, y), 0);
        }
        for (const int index : {-1, 12})
        {
            plane.SetAt(index, 99);
            EXPECT_EQ(plane.GetAt(index), 0);
        }
        EXPECT_EQ(RowsOf(plane), kSamples);

        plane.Set(1, 2, 300);
        // Index 9 is 2 * 4 + 1, and one byte keeps 300 - 256 = 44.
        EXPECT_EQ(plane.GetAt(9), bytes == 1 ? 44 : 300);
    }
}

TEST(Plane, AFreedPlaneIsHarmless)
{
    CPlane plane = MakePlane(kSamples);
    plane.Free();
    plane.Zero();
    plane.Invert();
    plane.Set(0, 0, 1);
    EXPECT_EQ(plane.GetData16(), nullptr);
    EXPECT_EQ(plane.Mean() + plane.StdDev() + plane.Min() + plane.Max() + plane.GetSize(), 0);
    EXPECT_EQ(RowsOf(CPlane(plane)), Rows{{0}});
}

TEST(Plane, CopyRegionAndCropDifferOnlyInAZeroEnd)
{
    // The end is exclusive: 1 to 3 takes columns 1 and 2. Corners in the wrong order are swapped.
    // CopyRegion takes an end of 0 as the full size, so (2, 1) gives the lower right block, while
    // Crop takes it as a corner and gives {1, 2}. Columns outside the plane come out as zeros, and
    // an empty width becomes one column of zeros.
    const struct
    {
        int x0, y0, x1, y1;
        Rows copied, cropped;
    } cases[] = {
        {1, 1, 3, 100, {{6, 7}, {10, 11}}, {{6, 7}, {10, 11}}},
        {3, 2, 1, 1, {{6, 7}}, {{6, 7}}},
        {2, 1, 0, 0, {{7, 8}, {11, 12}}, {{1, 2}}},
        {-5, -5, 0, 0, kSamples, {{0}}},
        {2, 0, 2, 2, {{0}, {0}}, {{0}, {0}}},
        {6, 0, 3, 1, {{4, 0, 0}}, {{4, 0, 0}}},
        {1, 0, -1, 1, {{0, 1}}, {{0, 1}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        CPlane plane = MakePlane(kSamples);
        plane.CopyRegion(&plane, false, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(RowsOf(plane), c.copied);
        plane = MakePlane(kSamples);
        plane.Crop(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(RowsOf(plane), c.cropped);
    }

    CPlane plane;
    // The distance from INT_MIN to INT_MAX does not fit an int, yet the width has to end at the
    // limit of 4096.
    plane.Crop(INT_MAX, 0, INT_MIN, 1);
    EXPECT_EQ(plane.GetWidth(), 4096);
}

TEST(Plane, CopyRegionTakesEitherSampleSize)
{
    const CPlane wide = MakePlane({{300}}, 2);
    CPlane plane;
    // Passing true asks for one-byte samples, which turns 300 into 44.
    plane.CopyRegion(&wide, true, 0, 0, 0, 0);
    EXPECT_EQ(plane.Get(0, 0), 44);
    plane.CopyRegion(&wide, false, 0, 0, 0, 0);
    EXPECT_EQ(plane.Get(0, 0), 300);
}

TEST(Plane, PasteClipsAndMayTakeItself)
{
    // A plane pasted onto itself must be read as it was before: copied in place from the left, {1,
    // 2, 3, 4} would become {1, 1, 1, 1}. A position of -3 counts as 0, so the whole first row
    // lands on the last.
    const std::tuple<int, int, Rows> cases[] = {
        {1, 1, {{1, 2, 3, 4}, {5, 1, 2, 3}, {9, 5, 6, 7}}},
        {1, 0, {{1, 1, 2, 3}, {5, 5, 6, 7}, {9, 9, 10, 11}}},
        {-3, 2, {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 3, 4}}},
        {INT_MAX, INT_MIN, kSamples},
    };
    for (const auto& [x, y, expected] : cases)
    {
        CPlane plane = MakePlane(kSamples);
        plane.Paste(&plane, x, y);
        EXPECT_EQ(RowsOf(plane), expected);
    }
}

TEST(Plane, RawCopiesCheckTheSize)
{
    CPlane plane = MakePlane({{0, 0}, {0, 0}}, 2);
    const char bytes[9] = {1, 1};
    // The plane holds 2 * 2 * 2 = 8 bytes, so 9 is one too many. A refused call changes nothing.
    EXPECT_FALSE(plane.SetData(bytes, 9) || plane.SetData(bytes, -1) || plane.SetData(nullptr, 1));
    EXPECT_EQ(plane.Max(), 0);
    EXPECT_TRUE(plane.SetData(nullptr, 0) && plane.SetData(bytes, 2));
    EXPECT_EQ(plane.Get16(0, 0), 257);

    const CPlane sameSize = MakePlane({{0, 0, 2, 2}, {0, 0, 0, 0}});
    const CPlane larger = MakePlane(kSamples);
    // The byte count has to match, not the shape: eight one-byte samples fill four of two bytes,
    // and the pair 2, 2 reads as 2 * 256 + 2 = 514.
    EXPECT_TRUE(plane.CopyData(&sameSize));
    EXPECT_FALSE(plane.CopyData(&larger));
    EXPECT_EQ(RowsOf(plane), (Rows{{0, 514}, {0, 0}}));
}

TEST(Plane, Statistics)
{
    CPlane plane = MakePlane({{1001, 1000}}, 2);
    EXPECT_EQ(plane.Mean(), 1000.5f);
    EXPECT_EQ(plane.StdDev(), 0.5);
    EXPECT_EQ(plane.Min(), 1000);
    EXPECT_EQ(plane.Max(), 1001);

    plane.Create(4096, 20, 2); // a sum beyond 32 bits
    // Create has cleared the samples, so inverting makes each 65535, and 81920 of them add up to
    // 5368627200.
    plane.Invert();
    EXPECT_EQ(plane.Mean(), 65535.0f);
}

} // namespace
