/*
 * Searches, copies, pads and recolours rectangles of an image. Corner pairs first become half-open
 * spans, by one rule for searching and another for copying. Copying and padding build their result
 * apart from the old samples and then move it in, while the other changes work in place.
 */
#include "framework/Image.h"

#include "framework/Helpers.h"

#include <algorithm>
#include <utility>

namespace
{

struct Span
{
    int start;
    int end;

    // Widened first, as a span from the lowest int to 0 is longer than an int can hold.
    int Length() const { return ClampToInt(std::int64_t{end} - start); }
};

// With size 10, the ends 2 and 5 stay, while 6 and 3 give 6 to 10. A start beyond the size gives a
// span that the search loops skip.
Span SearchSpan(int start, int end, int size)
{
    start = std::max(start, 0);
    return {start, end > size || end == 0 || end < start ? size : end};
}

// With size 10, the ends 7 and 3 give 3 to 7. The result may still lie outside the image: 12 and 0
// give 10 to 12.
Span CopySpan(int start, int end, int size)
{
    start = std::max(start, 0);
    end = end == 0 ? size : std::min(end, size);
    return {std::min(start, end), std::max(start, end)};
}

// `beats` must be strict, so that a later pixel of equal level doesn't replace the first one
// found.
template <class Beats>
CPixel FindFirstBest(const CImage& image, int x0, int y0, int x1, int y1, CPixel best, Beats beats)
{
    const Span columns = SearchSpan(x0, x1, image.GetWidth());
    const Span rows = SearchSpan(y0, y1, image.GetHeight());
    // Column by column: the order decides among different colours of one grey level.
    for (int x = columns.start; x < columns.end; ++x)
    {
        for (int y = rows.start; y < rows.end; ++y)
        {
            if (const CPixel pixel = image.GetPixel(x, y); beats(pixel, best))
                best = pixel;
        }
    }
    return best;
}

} // namespace

CPixel CImage::FindMax(int x0, int y0, int x1, int y1) const
{
    return FindFirstBest(*this, x0, y0, x1, y1, GetMinValue(), [](CPixel a, CPixel b) { return b < a; });
}

CPixel CImage::FindMin(int x0, int y0, int x1, int y1) const
{
    return FindFirstBest(*this, x0, y0, x1, y1, GetMaxValue(), [](CPixel a, CPixel b) { return a < b; });
}

bool CImage::CopyRegion(const CImage* source, int x0, int y0, int x1, int y1)
{
    if (!source)
        return false;
    const Span columns = CopySpan(x0, x1, source->m_width);
    const Span rows = CopySpan(y0, y1, source->m_height);

    // Taken before Create(), as the source may be this image.
    CPlane regions[kMaxPlanes];
    // All four planes are taken, as a caller may keep samples in those that the type doesn't use.
    for (int k = 0; k < kMaxPlanes; ++k)
        regions[k].CopyRegion(&source->m_planes[k], false, columns.start, rows.start, columns.end, rows.end);

    Create(columns.Length(), rows.Length(), source->m_type, source->m_intAttribute, source->m_floatAttribute);
    for (int k = 0; k < kMaxPlanes; ++k)
    {
        // A plane clamps a rectangle that reaches outside it once more; those in use must still
        // have the image's size, on which readers of their buffers rely.
        const bool fits = regions[k].GetWidth() == m_width && regions[k].GetHeight() == m_height;
        // Planes in use are moved in only if their size matches, otherwise pasted into the plane
        // that Create() has just made. Unused ones are moved in at any size.
        if (fits || k >= GetPlaneCount())
            m_planes[k] = std::move(regions[k]);
        else
            m_planes[k].Paste(&regions[k], 0, 0);
    }
    return true;
}

void CImage::Pad(int dx, int dy, CPixel fill)
{
    CImage padded;
    padded.Create(ClampToInt(std::int64_t{m_width} + dx), ClampToInt(std::int64_t{m_height} + dy), m_type,
                  m_intAttribute, m_floatAttribute);
    for (int y = 0; y < padded.m_height; ++y)
    {
        for (int x = 0; x < padded.m_width; ++x)
        {
            // Halving drops the fraction towards zero. A width of 10 with dx 3 becomes 13, one new
            // column left and two right; with dx -3 it becomes 7, losing column 0 and columns 8
            // and 9.
            const int oldX = x - dx / 2;
            const int oldY = y - dy / 2;
            const bool inside = oldX >= 0 && oldX < m_width && oldY >= 0 && oldY < m_height;
            padded.SetPixel(x, y, inside ? GetPixel(oldX, oldY) : fill);
        }
    }
    *this = std::move(padded);
}

void CImage::ReplaceOutside(CPixel low, CPixel high, CPixel fill)
{
    if (high < low)
        return;
    for (int y = 0; y < m_height; ++y)
    {
        for (int x = 0; x < m_width; ++x)
        {
            if (const CPixel pixel = GetPixel(x, y); pixel < low || high < pixel)
                SetPixel(x, y, fill);
        }
    }
}

// Covers the unused planes too, as does Invert().
void CImage::ClearPlanes()
{
    for (CPlane& plane : m_planes)
        plane.Zero();
}

void CImage::Invert()
{
    for (CPlane& plane : m_planes)
        plane.Invert();
}
