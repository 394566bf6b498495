#pragma once

#include "framework/Image.h"
#include "framework/IniFile.h"
#include "framework/Plane.h"

#include <string>

/// An object's rectangle in its source image: columns x0..x1 and rows y0..y1, ends included.
class CBoundingBox
{
public:
    void Clear() { *this = {}; }

    /// 0 or negative for an inverted box; clamped to the range of int.
    int Width() const;
    int Height() const;
    /// Of an even side, the pixel just past the middle. Saved labels are matched by these.
    int CentreX() const { return x0 + Width() / 2; }
    int CentreY() const { return y0 + Height() / 2; }

    std::int32_t x0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y0 = 0;
    std::int32_t y1 = 0;
};

/// One object found in a source image. A copy shares nothing with its source.
///
/// Features are named texts, in the order in which they were first set. A missing one reads as the
/// empty text or 0; setting one always succeeds.
class CImageObject
{
public:
    CImageObject() = default;
    CImageObject(const CImageObject&) = default;
    CImageObject(CImageObject&&) noexcept = default;
    CImageObject& operator=(const CImageObject&) = default;
    CImageObject& operator=(CImageObject&&) noexcept = default;
    virtual ~CImageObject() = default;

    /// Resets everything but the image.
    void Clear();

    /// Sample (x - x0, y - y0) is not 0 where the source pixel (x, y) belongs to the object.
    CPlane* GetMask() { return &m_mask; }
    const CPlane* GetMask() const { return &m_mask; }
    /// The object's own image, which a feature plug-in may replace.
    CImage* GetImage() { return &m_image; }
    const CImage* GetImage() const { return &m_image; }

    bool SetFeatureInt(const std::string& name, int value);
    bool SetFeatureDouble(const std::string& name, double value);
    bool SetFeatureString(const std::string& name, const std::string& value);

    unsigned GetFeatureCount() const;
    std::string GetFeatureName(unsigned index) const;
    bool HasFeature(const std::string& name) const;
    int GetFeatureInt(const std::string& name) const;
    double GetFeatureDouble(const std::string& name) const;
    std::string GetFeatureString(const std::string& name) const;

private:
    CIniFile m_features;
    CPlane m_mask;
    CImage m_image;

public:
    CBoundingBox m_box;
};
