/*
 * Converts between the framework's planes and images and nested lists of numbers, so that a test
 * can write its pixels down as rows and compare whole results at once.
 */
#include "tests/support/Images.h"

// The first row sets the width, so there must be one, and the others must be as long: the index
// simply runs on from row to row.
CPlane MakePlane(const Rows& rows, int bytesPerSample)
{
    CPlane plane;
    plane.Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), bytesPerSample);
    int index = 0;
    for (const std::vector<int>& row : rows)
        for (const int value : row)
            plane.SetAt(index++, static_cast<std::uint16_t>(value));
    return plane;
}

CImage MakeGreyImage(const Rows& rows)
{
    const CPlane plane = MakePlane(rows);
    CImage image;
    image.Create(plane.GetWidth(), plane.GetHeight(), kImageGrey8, 0, 0);
    // The image has its own plane by now, so the local one may go.
    image.GetPlane0()->CopyData(&plane);
    return image;
}

Rows RowsOf(const CPlane& plane)
{
    Rows rows(plane.GetHeight());
    for (int y = 0; y < plane.GetHeight(); ++y)
        for (int x = 0; x < plane.GetWidth(); ++x)
            rows[y].push_back(plane.Get(x, y));
    return rows;
}

Rows RowsOf(const CImage& image)
{
    return RowsOf(*image.GetPlane(0));
}

CBoundingBox MakeBox(int x0, int x1, int y0, int y1)
{
    return {x0, x1, y0, y1};
}

bool operator==(const CPixel& a, const CPixel& b)
{
    return a.c0 == b.c0 && a.c1 == b.c1 && a.c2 == b.c2 && a.c3 == b.c3;
}

std::ostream& operator<<(std::ostream& stream, const CPixel& pixel)
{
    return stream << '(' << pixel.c0 << ", " << pixel.c1 << ", " << pixel.c2 << ", " << pixel.c3 << ')';
}
