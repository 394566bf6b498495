#pragma once

#include "framework/Pixel.h"
#include "framework/Plane.h"
#include "platform/Win32.h"

#include <string>

/// The type codes of an image. Any other code is the caller's error: creating such an image ends
/// the process with exit code 1.
enum ImageType : int
{
    kImageGrey8 = 8,   ///< one plane of 1 byte
    kImageGrey16 = 14, ///< one plane of 2 bytes
    kImageRgb15 = 16,  ///< three planes of 1 byte, up to 31
    kImageRgb24 = 24,  ///< three planes of 1 byte
    kImageRgba32 = 32, ///< four planes of 1 byte
};

/// Laid out as a BITMAPINFO with a full colour table.
struct BitmapInfo
{
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};

/// An image of up to four planes; x is the column and y the row, from the top left. Pixels outside
/// it read as 0 and are not written. A copy shares nothing with its source; a move hands the
/// planes over.
class CImage
{
public:
    static constexpr int kMaxPlanes = 4;

    /// 1 x 1, grey, black.
    CImage() = default;
    CImage(const CImage&) = default;
    CImage(CImage&&) noexcept = default;
    CImage& operator=(const CImage&) = default;
    CImage& operator=(CImage&&) noexcept = default;
    virtual ~CImage() = default;

    /// Makes a black image, each side clamped to 1..4096. The attributes are the caller's own.
    bool Create(int width, int height, int type, int intAttribute, float floatAttribute);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetType() const { return m_type; }
    int GetIntAttribute() const { return m_intAttribute; }
    float GetFloatAttribute() const { return m_floatAttribute; }
    /// Cleared, but for the header of an image that was loaded from a TIFF file.
    const BitmapInfo& GetBitmapInfo() const { return m_bitmapInfo; }

    /// How many planes the type uses, from plane 0 on.
    int GetPlaneCount() const;
    /// False if there was no memory for one of the planes that the type uses.
    bool HasSamples() const;
    /// For an index below kMaxPlanes.
    CPlane* GetPlane(int index) { return &m_planes[index]; }
    const CPlane* GetPlane(int index) const { return &m_planes[index]; }
    CPlane* GetPlane0() { return GetPlane(0); }
    CPlane* GetPlane1() { return GetPlane(1); }
    CPlane* GetPlane2() { return GetPlane(2); }
    CPlane* GetPlane3() { return GetPlane(3); }

    /// Only types 24 and 32 have colour planes of their own; the others give plane 0.
    CPlane* GetGreyPlane();
    CPlane* GetRedPlane() { return GetColourPlane(0); }
    CPlane* GetGreenPlane() { return GetColourPlane(1); }
    CPlane* GetBluePlane() { return GetColourPlane(2); }
    CPlane* GetAlphaPlane() { return GetColourPlane(3); }

    /// A grey image gives (g, g, g, 0), and stores c0.
    CPixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, CPixel pixel);
    CPixel GetMaxValue() const;
    CPixel GetMinValue() const { return {}; }

    // Files (ImageLoading.cpp). A file that is missing, damaged or larger than 4096 in either
    // direction gives false and leaves the image as it was. A lack of memory gives false too.

    /// LoadTiff() for the extensions "tif" and "tiff", LoadText() for none, false for any other.
    bool Load(const char* path, int type, int intAttribute, float floatAttribute);
    /// Always gives type 8, a colour file by its red channel. Only the path is used.
    bool LoadTiff(const char* path, int type, int intAttribute, float floatAttribute);
    /// Fills plane 0 with the file's numbers, in as many rows as it has lines that are not empty.
    bool LoadText(const char* path, int type, int intAttribute, float floatAttribute);
    /// What follows the last dot of the whole path, be it in a folder's name.
    static std::string GetExtension(const std::string& path);
    static std::string ToLower(std::string text);

    // Regions (ImageRegions.cpp). A rectangle is columns x0..x1-1 and rows y0..y1-1; an end of 0
    // reaches the edge. Pixels are compared by grey level.

    /// The first brightest or darkest pixel, column by column; GetMinValue() or GetMaxValue() if
    /// none beats that. An end before its start reaches the edge too.
    CPixel FindMax(int x0, int y0, int x1, int y1) const;
    CPixel FindMin(int x0, int y0, int x1, int y1) const;
    /// Becomes a rectangle of `source`, which may be this image. Reversed corners are swapped.
    bool CopyRegion(const CImage* source, int x0, int y0, int x1, int y1);
    /// Grows or shrinks around the centre; an odd column or row goes to the right or the bottom.
    void Pad(int dx, int dy, CPixel fill);
    /// Replaces the pixels darker than `low` or brighter than `high`; none if `high` is below `low`.
    void ReplaceOutside(CPixel low, CPixel high, CPixel fill);
    void ClearPlanes();
    void Invert();

private:
    CPlane* GetColourPlane(int index);

    int m_width = 1;
    int m_height = 1;
    int m_type = kImageGrey8;
    int m_intAttribute = 0;
    BitmapInfo m_bitmapInfo = {};
    float m_floatAttribute = 0;
    CPlane m_planes[kMaxPlanes];
};
