/*
 * Computes the polar images in the plainest way, to serve as the expected result, and makes the
 * random input for it. For each object, PolarImage has Background pick a contrasting colour,
 * copies the masked pixels to the middle of a square canvas, and reads that canvas along 360 rays
 * from its centre. The source is image 0 of the collection, which must exist if there are objects.
 * Order of averaging, rounding and clamping all show in the result, so a change to one of them
 * changes what the plug-in has to equal.
 */
#include "tests/PlugIns/Features/Polar/Reference.h"

#include "framework/Helpers.h"

#include <algorithm>
#include <cmath>

namespace
{

CPixel Background(const CImage& source, const CPlane& mask, const CBoundingBox& box)
{
    // This is a running mean, starting at 0, in which late pixels weigh most, so the result
    // depends on going column by column.
    CPixel mean;
    for (int x = box.x0; x <= box.x1; ++x)
        for (int y = box.y0; y <= box.y1; ++y)
            if (mask.Get(x - box.x0, y - box.y0) != 0)
                mean.Average(source.GetPixel(x, y));

    mean -= source.GetMinValue();
    CPixel difference = source.GetMaxValue();
    difference -= mean;
    // Picks the extreme farther from the mean: with a maximum of 255, a mean of 200 is only 55
    // from white and gives black, while 100 gives white. A tie gives the maximum.
    return difference < mean ? source.GetMinValue() : source.GetMaxValue();
}

CImage PolarImage(const CImage& source, const CPlane& mask, const CBoundingBox& box)
{
    const CPixel background = Background(source, mask, box);
    // An inverted box has a negative size, which would otherwise shrink the margin and shift the
    // offsets.
    const int w = std::max(box.Width(), 0);
    const int h = std::max(box.Height(), 0);
    const int side = std::max(w, h) + 30;
    const int offX = (side - w) / 2;
    const int offY = (side - h) / 2;

    CImage canvas;
    canvas.Create(side, side, source.GetType(), 1, 1.0f);
    for (int x = box.x0; x <= box.x1; ++x)
        for (int y = box.y0; y <= box.y1; ++y)
            canvas.SetPixel(x - box.x0 + offX, y - box.y0 + offY,
                            mask.Get(x - box.x0, y - box.y0) != 0 ? source.GetPixel(x, y) : background);
    // Create may cap the canvas below side, so this loop goes by the size it really has.
    for (int i = 0; i < canvas.GetWidth(); ++i)
        for (int j = 0; j < canvas.GetHeight(); ++j)
            if (i < offX || i >= offX + w || j < offY || j >= offY + h)
                canvas.SetPixel(i, j, background);

    CImage polar;
    polar.Create(360, side / 2 + 1, source.GetType(), 1, 1.0f);
    for (int i = 0; i < polar.GetWidth(); ++i)
    {
        for (int j = 0; j < polar.GetHeight(); ++j)
        {
            // Column 0 points left at -180 degrees. As y grows downwards, rising angles turn
            // clockwise: column 90 points up, 180 right, 270 down.
            const double angle = (i - 180) * 3.1416 / 180;
            // With an even side the longest ray ends one past the edge: for 32, 16 + 16 = 32 is
            // clamped to 31.
            const int px = std::clamp(side / 2 + Round(std::cos(angle) * j), 0, side - 1);
            const int py = std::clamp(side / 2 + Round(std::sin(angle) * j), 0, side - 1);
            polar.SetPixel(i, j, canvas.GetPixel(px, py));
        }
    }
    return polar;
}

} // namespace

int ReferenceExtractFeature(CCollection* collection)
{
    for (int k = 0; k < collection->GetObjects()->Count(); ++k)
    {
        CImageObject& object = *collection->GetObjects()->GetObject(k);
        const CImage polar =
            PolarImage(*collection->GetImages()->GetImage(0), *object.GetMask(), object.m_box);
        object.SetFeatureString("Transformed", "Polar");
        *object.GetImage() = polar;
    }
    collection->GetCollectionObject()->SetFeatureInt("Polar", 1);
    return 1;
}

CImage RandomImage(int side, int type, std::mt19937& random)
{
    CImage image;
    image.Create(side, side, type, 0, 0);
    // With a maximum of 255 a third is 85: dark squares range over 0 to 170 and bright ones over
    // 85 to 255, so the maximum is not exceeded.
    const unsigned third = image.GetMaxValue().c0 / 3;
    for (int k = 0; k < image.GetPlaneCount(); ++k)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                image.GetPlane(k)->Set(x, y, (x / 16 + y / 16) % 2 * third + random() % (2 * third + 1));
    return image;
}

CImageObject RandomObject(const CBoundingBox& box, std::mt19937& random)
{
    CImageObject object;
    object.m_box = box;
    CPlane& mask = *object.GetMask();
    mask.Create(box.Width(), box.Height(), 1);
    // The box may have a size that no mask can have, so the loops ask the mask.
    for (int y = 0; y < mask.GetHeight(); ++y)
    {
        for (int x = 0; x < mask.GetWidth(); ++x)
        {
            const double radius =
                std::hypot((x + 0.5) / mask.GetWidth() - 0.5, (y + 0.5) / mask.GetHeight() - 0.5);
            // The ellipse would touch the edges at 0.5; 0.55 lets them cut it slightly. A
            // remainder of 0, about one pixel in 64, makes the holes.
            mask.Set(x, y, radius < 0.55 ? random() % 64 : 0);
        }
    }
    return object;
}
