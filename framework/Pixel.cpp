/*
 * Does pixel arithmetic channel by channel. Each operation is a small function on ints that
 * Combine() applies to all four channels, so clamping happens in one place.
 */
#include "framework/Pixel.h"

#include "framework/Helpers.h"

#include <algorithm>
#include <functional>

namespace
{

template <class Operation>
CPixel Combine(const CPixel& a, const CPixel& b, Operation operation)
{
    const auto channel = [&](int x, int y) {
        // Operations work on ints, so results may leave the 16-bit range before the clamp: 65000 +
        // 1000 gives 65535, and 5 - 9 gives 0.
        return static_cast<std::uint16_t>(std::clamp(operation(x, y), 0, UINT16_MAX));
    };
    return {channel(a.c0, b.c0), channel(a.c1, b.c1), channel(a.c2, b.c2), channel(a.c3, b.c3)};
}

template <class Operation>
CPixel Transform(const CPixel& pixel, Operation operation)
{
    return Combine(pixel, pixel, [&](int channel, int) { return operation(channel); });
}

// A zero divisor leaves the channel as it is, decided for each channel separately.
int Divide(int channel, int divisor)
{
    return divisor == 0 ? channel : channel / divisor;
}

} // namespace

void CPixel::Average(CPixel other)
{
    *this = Combine(*this, other, [](int a, int b) { return (a + b) / 2; });
}

// Round() takes a half down: channel 4 with value 1 gives 2.5 and so 2.
void CPixel::Average(double value)
{
    *this = Transform(*this, [=](int channel) { return Round((channel + value) / 2.0); });
}

CPixel& CPixel::operator+=(const CPixel& other)
{
    return *this = Combine(*this, other, std::plus<>());
}

CPixel& CPixel::operator-=(const CPixel& other)
{
    return *this = Combine(*this, other, std::minus<>());
}

CPixel& CPixel::operator/=(const CPixel& divisor)
{
    return *this = Combine(*this, divisor, Divide);
}

CPixel& CPixel::operator/=(int divisor)
{
    return *this = Transform(*this, [=](int channel) { return Divide(channel, divisor); });
}
