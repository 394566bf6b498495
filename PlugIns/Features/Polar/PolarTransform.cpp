#include "PlugIns/Features/Polar/PolarTransform.h"

#include "framework/Helpers.h"
#include "platform/classlib/Debug.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kRays = 360;
constexpr int kMargin = 30;
constexpr double kPi = 3.1416; // not a slip: every stored polar image depends on this value

// A box may be as large as an int allows, and lie anywhere.
using Coordinate = std::int64_t;

// Half-open.
struct Range
{
    Coordinate begin;
    Coordinate end;

    Range Within(Coordinate low, Coordinate high) const
    {
        const Coordinate first = std::clamp(begin, low, high);
        return {first, std::clamp(end, first, high)};
    }
};

// An object's canvas, in pixels from its top left corner.
struct Layout
{
    explicit Layout(const CBoundingBox& box)
        : width(std::max<Coordinate>(Coordinate{box.x1} - box.x0 + 1, 0)),
          height(std::max<Coordinate>(Coordinate{box.y1} - box.y0 + 1, 0)),
          side(std::max(width, height) + kMargin), centre(side / 2), boxLeft((side - width) / 2),
          boxTop((side - height) / 2),
          rows(static_cast<int>(std::min<Coordinate>(centre + 1, CPlane::kMaxSide)))
    {
    }

    // The rows that need sampling: beyond the box's farthest corner, and a pixel for rounding, all is
    // background. Not so on a canvas that is cut off.
    int SampledRows() const
    {
        if (side > CPlane::kMaxSide)
            return rows;
        return std::min(rows, static_cast<int>(std::hypot(centre - boxLeft, centre - boxTop)) + 2);
    }

    // The columns, and likewise the rows, that the rays reach and that exist. A canvas is an image,
    // so it ends at the largest side of one and reads as 0 beyond. With an even side the longest
    // rays end just outside, where they find the same background as on its edge.
    Range Reached() const
    {
        const Range reach = {centre - (SampledRows() - 1), centre + SampledRows()};
        return side > CPlane::kMaxSide ? reach.Within(0, CPlane::kMaxSide) : reach;
    }

    Coordinate width;
    Coordinate height;
    Coordinate side;
    Coordinate centre;
    Coordinate boxLeft;
    Coordinate boxTop;
    int rows; // of the polar image
};

// Calls `use` with the plane's buffer, typed by its sample size.
template <class Plane, class Use>
void WithSamples(Plane& plane, Use use)
{
    if (plane.GetBytesPerSample() == 1)
        use(plane.GetData());
    else
        use(plane.GetData16());
}

// One plane of the source, seen through an object's mask, in coordinates relative to the box.
class CMaskedPlane
{
public:
    CMaskedPlane(const CPlane& source, const CPlane& mask, const CBoundingBox& box, const Layout& layout)
        : m_source(source), m_mask(mask), m_left(box.x0),
          m_top(box.y0), m_columns{0,
                                   mask.GetData() ? std::min<Coordinate>(layout.width, mask.GetWidth()) : 0},
          m_rows{0, std::min<Coordinate>(layout.height, mask.GetHeight())}
    {
    }

    // Outside these the mask is 0.
    Range Columns() const { return m_columns; }
    Range Rows() const { return m_rows; }

    // Calls `use` with two functions of (x, y): whether the pixel belongs to the object, and its value.
    template <class Use>
    void Read(Use use) const
    {
        const Coordinate maskWidth = m_mask.GetWidth();
        const Coordinate width = m_source.GetWidth();
        const Coordinate height = m_source.GetHeight();
        const Coordinate left = m_left;
        const Coordinate top = m_top;
        const bool isInsideSource = m_source.GetData() && left >= 0 && left + m_columns.end <= width &&
                                    top >= 0 && top + m_rows.end <= height;

        WithSamples(m_mask, [&](const auto* mask) {
            const auto belongs = [=](Coordinate x, Coordinate y) { return mask[y * maskWidth + x] != 0; };
            if (isInsideSource)
            {
                WithSamples(m_source, [&](const auto* source) {
                    use(belongs,
                        [=](Coordinate x, Coordinate y) { return source[(top + y) * width + left + x]; });
                });
            }
            else
            {
                use(belongs, [&](Coordinate x, Coordinate y) {
                    return m_source.Get(static_cast<int>(left + x), static_cast<int>(top + y));
                });
            }
        });
    }

private:
    const CPlane& m_source;
    const CPlane& m_mask;
    Coordinate m_left;
    Coordinate m_top;
    Range m_columns;
    Range m_rows;
};

// What a value is known to lie between.
struct Bounds
{
    unsigned low;
    unsigned high;
};

// Each pixel weighs as much as all before it, from black on, so the order is part of the result.
// The last columns alone hem the mean in: run over them from both extremes, it ends between the two.
Bounds RunningMean(const CMaskedPlane& object, Coordinate lastColumns)
{
    const Coordinate first = std::max<Coordinate>(object.Columns().end - lastColumns, 0);
    Bounds mean = {0, first == 0 ? 0u : UINT16_MAX};
    object.Read([&](auto belongs, auto value) {
        for (Coordinate x = first; x < object.Columns().end; ++x)
            for (Coordinate y = 0; y < object.Rows().end; ++y)
                if (belongs(x, y))
                    mean = {(mean.low + value(x, y)) / 2, (mean.high + value(x, y)) / 2};
    });
    return mean;
}

// The same in every channel.
std::uint16_t BackgroundFor(CPixel mean, const CImage& source)
{
    mean -= source.GetMinValue();
    CPixel headroom = source.GetMaxValue();
    headroom -= mean;
    return (headroom < mean ? source.GetMinValue() : source.GetMaxValue()).c0;
}

// Goes further back only while the mean's bounds give different backgrounds.
std::uint16_t ContrastingBackground(const CImage& source, const CPlane& mask, const CBoundingBox& box,
                                    const Layout& layout)
{
    for (Coordinate lastColumns = 2;; lastColumns *= 8)
    {
        const auto meanOf = [&](int plane) {
            return RunningMean({*source.GetPlane(plane), mask, box, layout}, lastColumns);
        };
        const bool isGrey = source.GetPlaneCount() == 1; // a fourth channel has no say in brightness
        const Bounds red = meanOf(0);
        const Bounds green = isGrey ? red : meanOf(1);
        const Bounds blue = isGrey ? red : meanOf(2);
        const std::uint16_t background = BackgroundFor(CPixel(red.low, green.low, blue.low, 0), source);
        if (background == BackgroundFor(CPixel(red.high, green.high, blue.high, 0), source))
            return background;
    }
}

// Paints what the rays reach of the canvas whose centre pixel is `centre`.
void PaintCanvas(std::uint16_t* centre, Coordinate stride, const Layout& layout, const CMaskedPlane& object,
                 std::uint16_t background)
{
    const auto pixelAt = [&](Coordinate x, Coordinate y) {
        return centre + ((y - layout.centre) * stride + x - layout.centre);
    };
    const auto fill = [&](Range square, std::uint16_t value) {
        for (Coordinate y = square.begin; y < square.end; ++y)
            std::fill_n(pixelAt(square.begin, y), square.end - square.begin, value);
    };

    const Range reached = layout.Reached();
    if (layout.side > CPlane::kMaxSide)
        fill({reached.begin, layout.centre + layout.rows}, 0);
    fill(reached, background);

    const Range columns =
        object.Columns().Within(reached.begin - layout.boxLeft, reached.end - layout.boxLeft);
    const Range rows = object.Rows().Within(reached.begin - layout.boxTop, reached.end - layout.boxTop);
    object.Read([&](auto belongs, auto value) {
        for (Coordinate y = rows.begin; y < rows.end; ++y)
        {
            for (Coordinate x = columns.begin; x < columns.end; ++x)
            {
                const std::uint16_t sample = value(x, y);
                *pixelAt(x + layout.boxLeft, y + layout.boxTop) = belongs(x, y) ? sample : background;
            }
        }
    });
}

template <class Sample>
void SampleCanvas(const std::uint16_t* __restrict canvas, const std::uint32_t* __restrict places, int count,
                  Sample* __restrict samples)
{
#pragma GCC unroll 8
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<Sample>(canvas[places[i]]);
}

} // namespace

int CPolarTransform::RadiusFor(const CBoundingBox& box)
{
    const Layout layout(box);
    const Range reached = layout.Reached();
    return reached.begin < reached.end ? layout.SampledRows() - 1 : 0;
}

CPolarTransform::CPolarTransform(int maxRadius)
    : m_maxRadius(maxRadius), m_stride(2 * maxRadius + 1),
      m_samplePlaces(std::size_t{kRays} * (maxRadius + 1)),
      m_canvas(static_cast<std::size_t>(m_stride) * m_stride)
{
    for (int ray = 0; ray < kRays; ++ray)
    {
        const double angle = (ray - 180) * kPi / 180;
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        for (int distance = 0; distance <= maxRadius; ++distance)
        {
            const int x = maxRadius + Round(cosine * distance);
            const int y = maxRadius + Round(sine * distance);
            m_samplePlaces[distance * kRays + ray] = y * m_stride + x;
        }
    }
}

std::optional<CImage> CPolarTransform::Apply(const CImage& source, const CPlane& mask,
                                             const CBoundingBox& box)
{
    const Layout layout(box);
    CImage polar;
    polar.Create(kRays, layout.rows, source.GetType(), 1, 1.0f);
    if (!polar.HasSamples())
        return std::nullopt;

    const int radius = RadiusFor(box);
    ASSERT(radius <= m_maxRadius);
    if (radius == 0)
        return polar; // the centre lies so far out that no ray comes back to the canvas

    const std::uint16_t background = ContrastingBackground(source, mask, box, layout);
    const int sampled = kRays * layout.SampledRows();
    std::uint16_t* centre = &m_canvas[m_canvas.size() / 2];
    for (int k = 0; k < source.GetPlaneCount(); ++k)
    {
        PaintCanvas(centre, m_stride, layout, {*source.GetPlane(k), mask, box, layout}, background);
        WithSamples(*polar.GetPlane(k), [&](auto* samples) {
            SampleCanvas(m_canvas.data(), m_samplePlaces.data(), sampled, samples);
            std::fill(samples + sampled, samples + kRays * layout.rows, background);
        });
    }
    return polar;
}
