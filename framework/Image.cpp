/*
 * Keeps an image as up to four planes and lets the type code decide how many of them count. One
 * table gives each type's plane count, sample size and maximum, and creation, pixel access and the
 * plane getters all consult it. Create() has to come before access to pixels of another type or
 * size, since it sizes the planes and records the type.
 */
#include "framework/Image.h"

#include <algorithm>
#include <cstdlib>

static_assert(sizeof(BitmapInfo) == 40 + 256 * 4, "hosts share this layout");

namespace
{

struct TypeTraits
{
    int planeCount;
    int bytesPerSample;
    std::uint16_t maximum;
};

// An unknown code ends the process here. Create() calls this before it changes a plane, so m_type
// never holds such a code.
TypeTraits TraitsOf(int type)
{
    switch (type)
    {
    case kImageGrey8:
        return {1, 1, 255};
    case kImageGrey16:
        return {1, 2, 65535};
    case kImageRgb15:
        return {3, 1, 31};
    case kImageRgb24:
        return {3, 1, 255};
    case kImageRgba32:
        return {4, 1, 255};
    default:
        std::exit(1);
    }
}

} // namespace

bool CImage::Create(int width, int height, int type, int intAttribute, float floatAttribute)
{
    const TypeTraits traits = TraitsOf(type);
    for (int k = 0; k < traits.planeCount; ++k)
        m_planes[k].Create(width, height, traits.bytesPerSample);
    // Type 14 leaves its unused planes to the caller, samples and all.
    if (type != kImageGrey16)
    {
        for (int k = traits.planeCount; k < kMaxPlanes; ++k)
            m_planes[k].Create(1, 1, 1);
    }

    // The size is read back from plane 0 because planes clamp their sides: a request for 5000 x 10
    // becomes 4096 x 10.
    m_width = m_planes[0].GetWidth();
    m_height = m_planes[0].GetHeight();
    m_type = type;
    m_intAttribute = intAttribute;
    m_floatAttribute = floatAttribute;
    return true;
}

int CImage::GetPlaneCount() const
{
    return TraitsOf(m_type).planeCount;
}

// Create() returns true even when memory ran out, so callers that need the buffers must ask here.
// Unused planes don't count.
bool CImage::HasSamples() const
{
    return std::all_of(std::begin(m_planes), std::begin(m_planes) + GetPlaneCount(),
                       [](const CPlane& plane) { return plane.GetData() != nullptr; });
}

CPlane* CImage::GetGreyPlane()
{
    TraitsOf(m_type); // refuses an unknown type
    return GetPlane(0);
}

CPlane* CImage::GetColourPlane(int index)
{
    // With type 24, index 3 gives the spare plane, which Create() makes 1 x 1.
    return GetPlane(m_type == kImageRgb24 || m_type == kImageRgba32 ? index : 0);
}

CPixel CImage::GetPixel(int x, int y) const
{
    const int planeCount = GetPlaneCount();
    const std::uint16_t first = m_planes[0].Get(x, y);
    if (planeCount == 1)
        return {first, first, first, 0};

    CPixel pixel(first, m_planes[1].Get(x, y), m_planes[2].Get(x, y), 0);
    if (planeCount == 4)
        pixel.c3 = m_planes[3].Get(x, y);
    return pixel;
}

void CImage::SetPixel(int x, int y, CPixel pixel)
{
    const std::uint16_t channels[kMaxPlanes] = {pixel.c0, pixel.c1, pixel.c2, pixel.c3};
    const int planeCount = GetPlaneCount();
    for (int k = 0; k < planeCount; ++k)
        m_planes[k].Set(x, y, channels[k]);
}

CPixel CImage::GetMaxValue() const
{
    const std::uint16_t maximum = TraitsOf(m_type).maximum;
    return {maximum, maximum, maximum, maximum};
}
