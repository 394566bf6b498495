/*
 * Keeps a rectangle of samples in one heap buffer and builds copying, clipping and statistics on
 * it. Create() allocates and Free() releases; sizes and both data pointers change together there
 * and in a move, so a plane without a buffer counts no samples. Samples are mostly reached through
 * the range-checked accessors, which lets a rectangle reach past an edge. Cutting out a region
 * builds a separate plane first and then moves it in, so source and target may be the same.
 */
#include "framework/Plane.h"

#include "framework/Helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

CPlane::CPlane()
{
    Create(1, 1, 1);
}

CPlane::CPlane(const CPlane& other)
{
    *this = other;
}

CPlane::CPlane(CPlane&& other) noexcept
{
    *this = std::move(other);
}

CPlane& CPlane::operator=(const CPlane& other)
{
    // Create() would free the source's samples before they could be copied.
    if (this != &other)
    {
        // Sides of 0 become 1 here, so copying a freed plane gives a cleared one of 1 x 1.
        Create(other.m_width, other.m_height, other.m_bytesPerSample);
        CopyData(&other);
    }
    return *this;
}

CPlane& CPlane::operator=(CPlane&& other) noexcept
{
    if (this != &other)
    {
        Free();
        m_bytesPerSample = other.m_bytesPerSample;
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
        m_data = std::exchange(other.m_data, nullptr);
        m_data16 = std::exchange(other.m_data16, nullptr);
    }
    return *this;
}

CPlane::~CPlane()
{
    Free();
}

bool CPlane::Create(int width, int height, int bytesPerSample)
{
    Free();
    m_bytesPerSample = std::clamp(bytesPerSample, 1, 2);
    m_width = std::clamp(width, 1, kMaxSide);
    m_height = std::clamp(height, 1, kMaxSide);
    // The members are set first because GetSize() reads them. Two sides of 4096 with 2 bytes a
    // sample make 33554432 bytes, which an int holds.
    m_data = new (std::nothrow) std::uint8_t[GetSize() + 1];
    m_data16 = reinterpret_cast<std::uint16_t*>(m_data);
    Zero();
    return m_data != nullptr;
}

void CPlane::Free()
{
    delete[] m_data;
    m_data = nullptr;
    m_data16 = nullptr;
    m_width = 0;
    m_height = 0;
}

void CPlane::Zero()
{
    if (m_data)
        std::memset(m_data, 0, GetSize());
}

bool CPlane::SetData(const void* source, int length)
{
    if (length == 0)
        return true;
    if (length < 0 || length > GetSize() || !source || !m_data)
        return false;
    std::memmove(m_data, source, length);
    return true;
}

bool CPlane::CopyData(const CPlane* source)
{
    // Sizes are compared in bytes: 4 x 2 samples of one byte match 2 x 2 samples of two, and are
    // copied unconverted.
    return source && source->m_data && source->GetSize() == GetSize() && SetData(source->m_data, GetSize());
}

void CPlane::CopyRegion(const CPlane* source, bool keepSampleSize, int x0, int y0, int x1, int y1)
{
    if (!source)
        return;
    x1 = x1 == 0 ? source->m_width : std::min(x1, source->m_width);
    y1 = y1 == 0 ? source->m_height : std::min(y1, source->m_height);
    const int bytesPerSample = keepSampleSize ? m_bytesPerSample : source->m_bytesPerSample;
    *this = source->Extract(bytesPerSample, std::max(x0, 0), std::max(y0, 0), x1, y1);
}

void CPlane::Crop(int x0, int y0, int x1, int y1)
{
    // An end of 0 needs no case of its own: it is a reversed corner.
    *this = Extract(m_bytesPerSample, std::max(x0, 0), std::max(y0, 0), std::min(x1, m_width),
                    std::min(y1, m_height));
}

// The rectangle between two opposite corners, in either order, which may lie outside the plane.
CPlane CPlane::Extract(int bytesPerSample, int x0, int y0, int x1, int y1) const
{
    // Ends are exclusive: corners 5 and 2 give left 2 and width 3, so columns 2 to 4. Equal
    // corners copy nothing, and as Create() raises a side of 0 to 1, the result holds zeros.
    const int left = std::min(x0, x1);
    const int top = std::min(y0, y1);
    const int width = std::min(ClampToInt(std::abs(std::int64_t{x1} - x0)), kMaxSide);
    const int height = std::min(ClampToInt(std::abs(std::int64_t{y1} - y0)), kMaxSide);

    CPlane region;
    region.Create(width, height, bytesPerSample);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            region.Set(x, y, Get(left + x, top + y));
    return region;
}

void CPlane::Paste(const CPlane* source, int x, int y)
{
    if (!source)
        return;
    x = std::max(x, 0);
    y = std::max(y, 0);
    // At position 8 a plane 10 wide has room for 2 columns. A start beyond the edge gives a
    // negative width, and nothing is copied.
    const int width = std::min(source->m_width, m_width - x);
    const int height = std::min(source->m_height, m_height - y);

    // Backwards, so that a plane pasted into itself reads each sample before overwriting it.
    for (int row = height - 1; row >= 0; --row)
        for (int column = width - 1; column >= 0; --column)
            Set(x + column, y + row, source->Get(column, row));
}

void CPlane::Invert()
{
    // In a 1-byte plane 0x0F turns into 0xFFF0, of which SetAt() keeps 0xF0.
    for (int i = 0; i < SampleCount(); ++i)
        SetAt(i, static_cast<std::uint16_t>(~GetAt(i)));
}

float CPlane::Mean() const
{
    if (!m_data)
        return 0;
    // A plane of the largest size full of 65535 adds up to about 1.1e12, too much for 32 bits.
    std::int64_t sum = 0;
    for (int i = 0; i < SampleCount(); ++i)
        sum += GetAt(i);
    return static_cast<float>(sum) / static_cast<float>(SampleCount());
}

double CPlane::StdDev() const
{
    if (!m_data)
        return 0;
    const double mean = Mean();
    double sum = 0;
    // Column by column: the order of the additions shows in the last digits.
    for (int x = 0; x < m_width; ++x)
    {
        for (int y = 0; y < m_height; ++y)
        {
            const double deviation = Get(x, y) - mean;
            sum += deviation * deviation;
        }
    }
    return std::sqrt(sum / SampleCount());
}

std::uint16_t CPlane::Min() const
{
    // Without a buffer GetAt() gives 0, and so does this.
    std::uint16_t least = GetAt(0);
    for (int i = 1; i < SampleCount(); ++i)
        least = std::min(least, GetAt(i));
    return least;
}

std::uint16_t CPlane::Max() const
{
    std::uint16_t greatest = 0;
    for (int i = 0; i < SampleCount(); ++i)
        greatest = std::max(greatest, GetAt(i));
    return greatest;
}
