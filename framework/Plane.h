#pragma once

#include <cstdint>

/// A two-dimensional array of 1- or 2-byte samples, row by row without gaps; x is the column and y
/// the row, from the top left. Reading outside it gives 0 and writing there does nothing. A 1-byte
/// plane keeps the low 8 bits of what is stored.
///
/// The plane owns its buffer: a copy copies it, a move hands it over and leaves the source as after
/// Free(). It comes from the C++ runtime that host and plug-ins share, so either may release it.
class CPlane
{
public:
    static constexpr int kMaxSide = 4096;

    /// 1 x 1, one byte, cleared.
    CPlane();
    CPlane(const CPlane& other);
    CPlane(CPlane&& other) noexcept;
    CPlane& operator=(const CPlane& other);
    CPlane& operator=(CPlane&& other) noexcept;
    virtual ~CPlane();

    /// Replaces the buffer by a cleared one; the sides are clamped to 1..kMaxSide, the sample size
    /// to 1..2. False when memory is short: the plane then has its size, but no sample.
    bool Create(int width, int height, int bytesPerSample);
    /// Releases the buffer and leaves a plane of 0 x 0.
    void Free();
    void Zero();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBytesPerSample() const { return m_bytesPerSample; }
    /// In bytes.
    int GetSize() const { return m_width * m_height * m_bytesPerSample; }

    std::uint8_t* GetData() { return m_data; }
    const std::uint8_t* GetData() const { return m_data; }
    std::uint16_t* GetData16() { return m_data16; }
    const std::uint16_t* GetData16() const { return m_data16; }

    std::uint16_t Get(int x, int y) const { return GetAt(IndexOf(x, y)); }
    void Set(int x, int y, std::uint16_t value) { SetAt(IndexOf(x, y), value); }
    std::uint8_t Get8(int x, int y) const { return static_cast<std::uint8_t>(Get(x, y)); }
    void Set8(int x, int y, std::uint8_t value) { Set(x, y, value); }
    std::uint16_t Get16(int x, int y) const { return Get(x, y); }
    void Set16(int x, int y, std::uint16_t value) { Set(x, y, value); }

    /// By sample number, y * width + x.
    std::uint16_t GetAt(int index) const
    {
        if (!HasSample(index))
            return 0;
        return m_bytesPerSample == 1 ? m_data[index] : m_data16[index];
    }
    void SetAt(int index, std::uint16_t value)
    {
        if (!HasSample(index))
            return;
        if (m_bytesPerSample == 1)
            m_data[index] = static_cast<std::uint8_t>(value);
        else
            m_data16[index] = value;
    }

    /// Copies bytes to the start of the buffer. False, and nothing copied, if they do not fit.
    bool SetData(const void* source, int length);
    /// Copies the bytes of a plane of the same GetSize(), whatever its shape.
    bool CopyData(const CPlane* source);

    /// Becomes columns x0..x1-1 and rows y0..y1-1 of `source`, which may be this plane.
    /// An end of 0 reaches the source's edge; reversed corners are swapped.
    void CopyRegion(const CPlane* source, bool keepSampleSize, int x0, int y0, int x1, int y1);
    /// Like CopyRegion() from itself, but an end of 0 selects what lies before the start.
    void Crop(int x0, int y0, int x1, int y1);
    /// Copies `source`, which may be this plane, to (x, y), clipped. A negative position counts as 0.
    void Paste(const CPlane* source, int x, int y);
    void Invert();

    float Mean() const;
    /// Of the population, not of a sample.
    double StdDev() const;
    std::uint16_t Min() const;
    std::uint16_t Max() const;

private:
    int SampleCount() const { return m_data ? m_width * m_height : 0; }
    bool HasSample(int index) const { return index >= 0 && index < SampleCount(); }
    int IndexOf(int x, int y) const
    {
        return x >= 0 && x < m_width && y >= 0 && y < m_height ? y * m_width + x : -1;
    }
    CPlane Extract(int bytesPerSample, int x0, int y0, int x1, int y1) const;

    int m_bytesPerSample = 1;
    int m_width = 0;
    int m_height = 0;
    std::uint8_t* m_data = nullptr;    // the samples and one spare byte
    std::uint16_t* m_data16 = nullptr; // the same buffer
};
