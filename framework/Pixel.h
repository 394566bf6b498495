#pragma once

#include <cstdint>

/// One pixel. Arithmetic works on each of the four channels and saturates at 0 and 65535.
class CPixel
{
public:
    CPixel() = default;
    CPixel(std::uint16_t v0, std::uint16_t v1, std::uint16_t v2, std::uint16_t v3) { Set(v0, v1, v2, v3); }

    void Set(std::uint16_t v0, std::uint16_t v1, std::uint16_t v2, std::uint16_t v3)
    {
        c0 = v0;
        c1 = v1;
        c2 = v2;
        c3 = v3;
    }
    void Clear() { Set(0, 0, 0, 0); }

    /// The grey level concerns the first three channels only.
    void SetGrey(std::uint16_t value) { Set(value, value, value, c3); }
    std::uint16_t GetGrey() const { return static_cast<std::uint16_t>((c0 + c1 + c2) / 3); }
    bool operator<(const CPixel& other) const { return GetGrey() < other.GetGrey(); }

    /// Moves half way to `other`, truncating. Repeated, this weighs the latest pixel one half.
    void Average(CPixel other);
    /// Moves half way to `value`, with Round().
    void Average(double value);

    CPixel& operator+=(const CPixel& other);
    CPixel& operator-=(const CPixel& other);
    /// A divisor of 0 leaves its channel as it is.
    CPixel& operator/=(const CPixel& divisor);
    CPixel& operator/=(int divisor);

    std::uint16_t c0 = 0; ///< grey, or red
    std::uint16_t c1 = 0; ///< grey, or green
    std::uint16_t c2 = 0; ///< grey, or blue
    std::uint16_t c3 = 0; ///< the fourth plane of a type 32 image
};
