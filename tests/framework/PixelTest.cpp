/*
 * Pins down the integer arithmetic of pixels and the helpers Round and FormatString. Channel
 * results outside 0 to 65535 stop at the limit, and halves go down in Average as they do in Round.
 */
#include "framework/Pixel.h"

#include "framework/Helpers.h"
#include "tests/support/Images.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace
{

TEST(Pixel, GreyLevelIgnoresTheFourthChannel)
{
    EXPECT_EQ(CPixel(65535, 65535, 65535, 0).GetGrey(), 65535);
    // The mean is cut, not rounded: 4 / 3 gives 1. In the same way (3, 0, 0) and (1, 1, 1) both
    // have grey 1, so neither is less.
    EXPECT_EQ(CPixel(1, 1, 2, 9).GetGrey(), 1);
    EXPECT_TRUE(CPixel(0, 0, 0, 65535) < CPixel(1, 1, 1, 0));
    EXPECT_FALSE(CPixel(3, 0, 0, 0) < CPixel(1, 1, 1, 0));

    CPixel pixel(1, 2, 3, 4);
    pixel.SetGrey(7);
    EXPECT_EQ(pixel, CPixel(7, 7, 7, 4));
}

TEST(Pixel, ArithmeticSaturates)
{
    EXPECT_EQ(CPixel(60000, 1, 0, 65535) += CPixel(9000, 2, 0, 65535), CPixel(65535, 3, 0, 65535));
    EXPECT_EQ(CPixel(5, 9, 0, 4) -= CPixel(7, 2, 0, 1), CPixel(0, 7, 0, 3));
    // A zero divisor leaves its channel as it was: 9 / 0 stays 9 while 9 / 2 gives 4.
    EXPECT_EQ(CPixel(9, 9, 9, 9) /= CPixel(0, 2, 0, 4), CPixel(9, 4, 9, 2));
    EXPECT_EQ(CPixel(9, 8, 1, 5) /= 2, CPixel(4, 4, 0, 2));
    EXPECT_EQ(CPixel(9, 8, 1, 5) /= 0, CPixel(9, 8, 1, 5));
    EXPECT_EQ(CPixel(9, 8, 1, 5) /= -1, CPixel());
}

TEST(Pixel, AveragesRoundHalvesDown)
{
    const auto averaged = [](CPixel pixel, auto other) {
        pixel.Average(other);
        return pixel;
    };
    EXPECT_EQ(averaged({10, 11, 0, 65535}, CPixel(11, 11, 1, 65535)), CPixel(10, 11, 0, 65535));
    // A plain number is averaged into the fourth channel too: (65535 + 2) / 2 = 32768.5 becomes
    // 32768.
    EXPECT_EQ(averaged({3, 4, 0, 65535}, 2.0), CPixel(2, 3, 1, 32768));
    EXPECT_EQ(averaged({3, 4, 0, 9}, 1e300), CPixel(65535, 65535, 65535, 65535));
    EXPECT_EQ(averaged({3, 4, 0, 90}, -10.0), CPixel(0, 0, 0, 40));
}

TEST(Helpers, RoundTakesHalvesDown)
{
    // Down means towards minus infinity, so -2.5 gives -3. NAN has no nearest integer and gives 0.
    const std::pair<double, int> cases[] = {{2.5, 2},          {2.501, 3}, {3.5, 3},  {-2.5, -3},
                                            {-0.5, -1},        {-2.4, -2}, {-0.2, 0}, {1e300, INT_MAX},
                                            {-1e300, INT_MIN}, {NAN, 0}};
    for (const auto& [x, rounded] : cases)
        EXPECT_EQ(Round(x), rounded) << x;
}

TEST(Helpers, FormatStringNeverCuts)
{
    EXPECT_EQ(FormatString(nullptr), "");
    // With the digit, 254 and 255 letters make 255 and 256 characters, the point where a fixed
    // buffer of 256 bytes would begin to cut.
    for (const std::size_t length : {0, 254, 255, 1000})
        EXPECT_EQ(FormatString("%s%d", std::string(length, 'a').c_str(), 3), std::string(length, 'a') + "3");
}

} // namespace
