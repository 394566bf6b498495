/*
 * Describes one found object by its box, mask, image and named features. The features live in a
 * single section of an in-memory CIniFile, so numbers are stored as text and converted back when
 * read, and the store's rules for order and missing keys apply.
 */
#include "framework/ImageObject.h"

#include "framework/Helpers.h"

namespace
{

// Setters and getters must use the same section, or features that were set would read as missing.
constexpr char kFeatureSection[] = "0";

} // namespace

int CBoundingBox::Width() const
{
    // Both ends belong to the box, so columns 3 to 7 give 5. The subtraction is done in 64 bits
    // because extreme corners would overflow an int.
    return ClampToInt(std::int64_t{x1} - x0 + 1);
}

int CBoundingBox::Height() const
{
    return ClampToInt(std::int64_t{y1} - y0 + 1);
}

void CImageObject::Clear()
{
    m_features.Clear();
    m_mask.Create(1, 1, 1);
    m_box.Clear();
}

bool CImageObject::SetFeatureInt(const std::string& name, int value)
{
    return m_features.SetInt(kFeatureSection, name, value, true);
}

bool CImageObject::SetFeatureDouble(const std::string& name, double value)
{
    return m_features.SetDouble(kFeatureSection, name, value, true);
}

bool CImageObject::SetFeatureString(const std::string& name, const std::string& value)
{
    return m_features.SetString(kFeatureSection, name, value, true);
}

unsigned CImageObject::GetFeatureCount() const
{
    return m_features.GetKeyCount(kFeatureSection);
}

std::string CImageObject::GetFeatureName(unsigned index) const
{
    return m_features.GetKeyName(kFeatureSection, index);
}

bool CImageObject::HasFeature(const std::string& name) const
{
    return m_features.HasKey(kFeatureSection, name);
}

int CImageObject::GetFeatureInt(const std::string& name) const
{
    return m_features.GetInt(kFeatureSection, name);
}

double CImageObject::GetFeatureDouble(const std::string& name) const
{
    return m_features.GetDouble(kFeatureSection, name);
}

std::string CImageObject::GetFeatureString(const std::string& name) const
{
    return m_features.GetString(kFeatureSection, name);
}
