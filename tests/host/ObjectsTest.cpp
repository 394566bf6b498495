/*
 * Feeds small grey images to FindObjects and checks which pixels form an object, in what order
 * objects come, and which features and planes they carry. A segmentation is given as threshold,
 * choice of dark pixels and least area. The last two tests take the extremes, one pixel in a far
 * corner and an object that fills a 4096 by 4096 image.
 */
#include "host/Objects.h"

#include "tests/support/Images.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// x0, x1, y0, y1 and area of each.
Rows Find(const Rows& pixels, const Segmentation& segmentation)
{
    CObjectList objects;
    FindObjects(MakeGreyImage(pixels), 0, segmentation, objects);
    Rows found;
    for (int i = 0; i < objects.Count(); ++i)
    {
        const CBoundingBox& box = objects.GetObject(i)->m_box;
        found.push_back({box.x0, box.x1, box.y0, box.y1, objects.GetObject(i)->GetFeatureInt("Area")});
    }
    return found;
}

TEST(Objects, AreEightConnectedAndOrderedByTheirFirstPixel)
{
    const Rows pixels = {{0, 9, 0, 0, 9}, {0, 5, 0, 9, 0}, {9, 9, 9, 0, 0}};
    // The 5 is not above the threshold of 5, so the 9 over it stays alone. The other five touch by
    // sides or corners and begin at x = 4 in the top row, after x = 1.
    EXPECT_EQ(Find(pixels, {5, false, 1}), (Rows{{1, 1, 0, 0, 1}, {0, 4, 0, 2, 5}}));
    EXPECT_EQ(Find(pixels, {5, false, 5}), (Rows{{0, 4, 0, 2, 5}}));
    // Dark takes values up to and including the threshold, which are the other nine pixels.
    EXPECT_EQ(Find(pixels, {5, true, 1}), (Rows{{0, 4, 0, 2, 9}}));
    EXPECT_EQ(Find(pixels, {9, false, 1}), Rows());
}

TEST(Objects, CarryTheirOwnPixelsOnly)
{
    CObjectList objects;
    FindObjects(MakeGreyImage({{0, 200, 200, 200}, {0, 1, 2, 210}, {0, 255, 3, 215}}), 3, {}, objects);
    const CImageObject& object = *objects.GetObject(0);
    EXPECT_EQ(RowsOf(*object.GetMask()), (Rows{{1, 1, 1}, {0, 0, 1}, {0, 0, 1}}));
    EXPECT_EQ(RowsOf(*object.GetImage()), (Rows{{200, 200, 200}, {1, 2, 210}, {255, 3, 215}}));
    // The 255 lies inside the box but belongs to another object. Without it the mean is 1025 / 5 =
    // 205.
    EXPECT_EQ(object.GetFeatureString("MeanGrey"), "205");
    EXPECT_EQ(object.GetFeatureInt("OriginalImage"), 3);
}

TEST(Objects, AreElongatedOnASlantToo)
{
    CObjectList objects;
    // The box is square, so its sides would show no elongation. The spread along the diagonal has
    // to show it.
    FindObjects(MakeGreyImage({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}), 0, {}, objects);
    // Along it the variance is 4/3 + 1/12, and across it that of one pixel, 1/12.
    EXPECT_NEAR(objects.GetObject(0)->GetFeatureDouble("Elongation"), 1 - std::sqrt(1.0 / 17), 1e-6);
}

TEST(Objects, TakeNoMoreMemoryFarFromTheOrigin)
{
    CImage image;
    image.Create(100, 100, 8, 0, 0);
    image.GetPlane0()->Set(99, 99, 255);
    CObjectList objects;
    FindObjects(image, 0, {}, objects);
    // Planes reaching back to the image's origin would hold 100 * 100 samples here.
    for (int k = 0; k < CImage::kMaxPlanes; ++k)
        EXPECT_EQ(objects.GetObject(0)->GetImage()->GetPlane(k)->GetSize(), 1);
}

TEST(Objects, TheLargestImageMayBeOneObject)
{
    CImage image;
    image.Create(4096, 4096, 8, 0, 0);
    CObjectList objects;
    FindObjects(image, 0, {127, true, 1}, objects);
    ASSERT_EQ(objects.Count(), 1);
    // All eight digits must be written out; six significant ones would give 1.67772e+07.
    EXPECT_EQ(objects.GetObject(0)->GetFeatureString("Area"), "16777216");
    EXPECT_NEAR(objects.GetObject(0)->GetFeatureDouble("Elongation"), 0, 1e-6);
    EXPECT_NEAR(objects.GetObject(0)->GetFeatureDouble("Compactness"), 3 / 3.14159265, 1e-6);
}

} // namespace
