#include "host/Objects.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace
{

struct Point
{
    std::int16_t x;
    std::int16_t y;
};

using Region = std::vector<Point>;

// A plane does not throw when memory is short; without this it would pass for an empty one.
void CheckAllocated(const CPlane& plane)
{
    if (!plane.GetData())
        throw std::bad_alloc();
}

// 1 where a pixel belongs to some object.
CPlane Foreground(const CPlane& grey, const Segmentation& segmentation)
{
    CPlane foreground;
    foreground.Create(grey.GetWidth(), grey.GetHeight(), 1);
    CheckAllocated(foreground);
    for (int i = 0; i < foreground.GetSize(); ++i)
        foreground.SetAt(i, (grey.GetAt(i) > segmentation.threshold) != segmentation.dark);
    return foreground;
}

// Moves the region around a pixel out of `foreground`. The region is its own work list, since
// recursion would not survive a large one.
Region TakeRegion(CPlane& foreground, int firstX, int firstY)
{
    Region region;
    const auto take = [&](int x, int y) {
        if (foreground.Get(x, y) == 0)
            return;
        foreground.Set(x, y, 0);
        region.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    };

    take(firstX, firstY);
    for (std::size_t done = 0; done < region.size();)
    {
        const Point point = region[done++];
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                take(point.x + dx, point.y + dy);
    }
    return region;
}

CBoundingBox BoxAround(const Region& region)
{
    CBoundingBox box = {region[0].x, region[0].x, region[0].y, region[0].y};
    for (const Point point : region)
    {
        box = {std::min<int>(box.x0, point.x), std::max<int>(box.x1, point.x), std::min<int>(box.y0, point.y),
               std::max<int>(box.y1, point.y)};
    }
    return box;
}

template <class Quantity>
double MeanOver(const Region& region, Quantity quantity)
{
    double sum = 0;
    for (const Point point : region)
        sum += quantity(point);
    return sum / static_cast<double>(region.size());
}

// Both measures come from the second moments, so neither depends on size or direction.
void MeasureShape(const Region& region, CImageObject& object)
{
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kPixelVariance = 1.0 / 12; // a pixel is a square, not a point

    const double x = MeanOver(region, [](Point p) { return p.x; });
    const double y = MeanOver(region, [](Point p) { return p.y; });
    const double xx = MeanOver(region, [=](Point p) { return (p.x - x) * (p.x - x); }) + kPixelVariance;
    const double yy = MeanOver(region, [=](Point p) { return (p.y - y) * (p.y - y); }) + kPixelVariance;
    const double xy = MeanOver(region, [=](Point p) { return (p.x - x) * (p.y - y); });

    const double spread = xx + yy;
    const double imbalance = std::hypot(xx - yy, 2 * xy);
    // One minus the short axis over the long one.
    object.SetFeatureDouble("Elongation", 1 - std::sqrt((spread - imbalance) / (spread + imbalance)));
    // The spread of a disc of the same area over the object's own.
    object.SetFeatureDouble("Compactness", static_cast<double>(region.size()) / (2 * kPi * spread));
}

CImageObject MakeObject(const Region& region, const CImage& image, int imageIndex)
{
    CImageObject object;
    const CBoundingBox box = BoxAround(region);
    object.m_box = box;

    // Not CImage::CopyRegion(), which would blow the unused planes up to the size of the box's offset.
    const CPlane& grey = *image.GetPlane(0);
    object.GetImage()->Create(box.Width(), box.Height(), kImageGrey8, 0, 0);
    object.GetImage()->GetPlane0()->CopyRegion(&grey, false, box.x0, box.y0, box.x1 + 1, box.y1 + 1);
    CheckAllocated(*object.GetImage()->GetPlane0());

    object.GetMask()->Create(box.Width(), box.Height(), 1);
    CheckAllocated(*object.GetMask());
    for (const Point point : region)
        object.GetMask()->Set(point.x - box.x0, point.y - box.y0, 1);

    object.SetFeatureInt(kFeatureOriginalImage, imageIndex);
    object.SetFeatureInt("Area", static_cast<int>(region.size()));
    object.SetFeatureInt("Width", box.Width());
    object.SetFeatureInt("Height", box.Height());
    object.SetFeatureDouble("MeanGrey", MeanOver(region, [&](Point p) { return grey.Get(p.x, p.y); }));
    MeasureShape(region, object);
    return object;
}

} // namespace

void FindObjects(const CImage& image, int imageIndex, const Segmentation& segmentation, CObjectList& objects)
{
    CPlane foreground = Foreground(*image.GetPlane(0), segmentation);
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            if (foreground.Get(x, y) == 0)
                continue;
            const Region region = TakeRegion(foreground, x, y);
            if (static_cast<int>(region.size()) >= segmentation.minArea)
                objects.Add(MakeObject(region, image, imageIndex));
        }
    }
}
