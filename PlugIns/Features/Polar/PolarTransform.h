#pragma once

#include "framework/ImageObject.h"

#include <cstdint>
#include <optional>
#include <vector>

/// Makes polar images. The object is centred on a square canvas, 30 pixels larger than its longer
/// side, on black if it is bright and on white if it is dark; the canvas is then sampled along rays
/// from its centre.
///
/// In the result, column i is the ray at i - 180 degrees: 0 looks left, 90 up, 180 right and 270
/// down. Row j is the distance j from the centre.
class CPolarTransform
{
public:
    /// How far the rays of an object with this box need to be followed.
    static int RadiusFor(const CBoundingBox& box);

    /// For objects whose RadiusFor() is at most `maxRadius`.
    explicit CPolarTransform(int maxRadius);

    /// The polar image, of the source's type, of the pixels in `box` whose `mask` sample is not 0.
    /// Nothing if there is no memory for it.
    std::optional<CImage> Apply(const CImage& source, const CPlane& mask, const CBoundingBox& box);

private:
    // Every canvas has its centre at the same place in one buffer, so that the place of a sample
    // does not depend on the object and is worked out only once.
    int m_maxRadius;
    int m_stride;
    std::vector<std::uint32_t> m_samplePlaces; // into the canvas, in the order of the result's samples
    std::vector<std::uint16_t> m_canvas;       // one plane at a time
};
