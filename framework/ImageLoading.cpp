#include "framework/Image.h"

#include "platform/TextFile.h"

#include <tiffio.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

bool IsValidSide(std::size_t side)
{
    return side >= 1 && side <= CPlane::kMaxSide;
}

// libtiff decodes whole tiles, so a tiny image could otherwise cost gigabytes.
bool HasOversizeTiles(TIFF* file)
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(file, TIFFTAG_TILEWIDTH, &width);
    TIFFGetField(file, TIFFTAG_TILELENGTH, &height);
    return width > CPlane::kMaxSide || height > CPlane::kMaxSide;
}

// libtiff's reader miscounts in a tile that the right edge cuts, so it is given whole tiles.
std::uint32_t WidthInWholeTiles(TIFF* file, std::uint32_t width)
{
    std::uint32_t tileWidth = 0;
    TIFFGetField(file, TIFFTAG_TILEWIDTH, &tileWidth);
    return tileWidth == 0 ? width : (width + tileWidth - 1) / tileWidth * tileWidth;
}

// Whether the reader turns the rows round, which brings their padding to the left.
bool IsMirrored(TIFF* file)
{
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetField(file, TIFFTAG_ORIENTATION, &orientation);
    return orientation == ORIENTATION_TOPRIGHT || orientation == ORIENTATION_BOTRIGHT ||
           orientation == ORIENTATION_RIGHTTOP || orientation == ORIENTATION_RIGHTBOT;
}

// TIFFReadRGBAImage(), for rows that may be wider than the image.
bool ReadRaster(TIFF* file, std::uint32_t stride, std::uint32_t* raster)
{
    // Otherwise libtiff passes over a damaged strip and reports success.
    constexpr int kStopOnError = 1;
    char cause[1024] = "";
    TIFFRGBAImage reader = {};
    if (!TIFFRGBAImageOK(file, cause) || !TIFFRGBAImageBegin(&reader, file, kStopOnError, cause))
    {
        TIFFError(TIFFFileName(file), "%s", cause);
        return false;
    }
    reader.width = stride;
    const bool isRead = TIFFRGBAImageGet(&reader, raster, stride, reader.height) != 0;
    TIFFRGBAImageEnd(&reader);
    return isRead;
}

// Stops as soon as there are too many.
std::size_t CountRows(std::istream& file)
{
    std::size_t rows = 0;
    for (std::string line; rows <= CPlane::kMaxSide && ReadLine(file, line);)
        rows += line.empty() ? 0 : 1;
    return rows;
}

// The low 16 bits of each number's whole part, up to the first text that is no number.
std::vector<std::uint16_t> ReadSamples(std::istream& file, std::size_t limit)
{
    std::vector<std::uint16_t> samples;
    // fmod() first: converting a double beyond the range of int is undefined.
    for (double value = 0; samples.size() < limit && file >> value;)
        samples.push_back(static_cast<std::uint16_t>(static_cast<int>(std::fmod(value, 65536.0))));
    return samples;
}

} // namespace

bool CImage::Load(const char* path, int type, int intAttribute, float floatAttribute)
try
{
    const std::string extension = ToLower(GetExtension(path));
    if (extension.empty())
        return LoadText(path, type, intAttribute, floatAttribute);
    if (extension == "tif" || extension == "tiff")
        return LoadTiff(path, type, intAttribute, floatAttribute);
    return false;
}
catch (const std::bad_alloc&)
{
    return false;
}

bool CImage::LoadTiff(const char* path, int /*type*/, int /*intAttribute*/, float /*floatAttribute*/)
{
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> file(TIFFOpen(path, "r"), TIFFClose);
    if (!file)
        return false;

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(file.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(file.get(), TIFFTAG_IMAGELENGTH, &height);
    if (!IsValidSide(width) || !IsValidSide(height) || HasOversizeTiles(file.get()))
        return false;

    const std::uint32_t stride = WidthInWholeTiles(file.get(), width);
    const auto rasterSize = static_cast<tmsize_t>(sizeof(std::uint32_t) * stride * height);
    const std::unique_ptr<std::uint32_t[], decltype(&_TIFFfree)> raster(
        static_cast<std::uint32_t*>(_TIFFmalloc(rasterSize)), _TIFFfree);
    if (!raster || !ReadRaster(file.get(), stride, raster.get()))
        return false;

    Create(static_cast<int>(width), static_cast<int>(height), kImageGrey8, m_intAttribute, m_floatAttribute);
    const std::uint32_t* pixels = raster.get() + (IsMirrored(file.get()) ? stride - width : 0);
    for (int row = 0; row < m_height; ++row) // the raster begins with the bottom row
        for (int x = 0; x < m_width; ++x)
            GetRedPlane()->Set8(x, m_height - 1 - row, TIFFGetR(pixels[row * stride + x]));

    BITMAPINFOHEADER& header = m_bitmapInfo.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = m_width;
    header.biHeight = m_height;
    header.biPlanes = 1;
    header.biBitCount = 8; // of the plane, whatever the file had
    header.biCompression = 0;
    header.biSizeImage = 0;
    header.biClrUsed = 0;
    return HasSamples();
}

bool CImage::LoadText(const char* path, int type, int intAttribute, float floatAttribute)
try
{
    std::ifstream file = OpenTextFile(path);
    const std::size_t rows = CountRows(file);
    if (file.bad() || !IsValidSide(rows))
        return false;

    file = OpenTextFile(path);
    const std::vector<std::uint16_t> samples = ReadSamples(file, rows * (CPlane::kMaxSide + 1));
    const std::size_t columns = samples.size() / rows;
    if (file.bad() || !IsValidSide(columns))
        return false;

    Create(static_cast<int>(columns), static_cast<int>(rows), type, intAttribute, floatAttribute);
    for (int i = 0; i < m_width * m_height; ++i)
        m_planes[0].SetAt(i, samples[i]);
    return HasSamples();
}
catch (const std::bad_alloc&)
{
    return false;
}

std::string CImage::GetExtension(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string CImage::ToLower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
