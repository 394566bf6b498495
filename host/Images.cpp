/*
 * Reads and writes image files and turns each failure into a CFailure with a single line of
 * explanation. Both directions first redirect libtiff's errors into a shared string, which then
 * helps to name the cause. Reading leaves the decoding to CImage, while writing passes rows to
 * libtiff and removes a file that it could not finish.
 */
#include "host/Images.h"

#include "framework/IniFile.h"
#include "host/Failure.h"

#include <tiffio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

std::string g_firstTiffError;

// libtiff would print lines of its own; its first error goes into our one line instead.
void CollectTiffErrors()
{
    // An error left from an earlier file would otherwise be blamed on this one.
    g_firstTiffError.clear();
    TIFFSetWarningHandler(nullptr);
    // libtiff takes a plain function pointer, so the lambda can capture nothing and the text goes
    // into a global.
    TIFFSetErrorHandler([](const char* /*module*/, const char* format, va_list arguments) {
        char text[256];
        std::vsnprintf(text, sizeof text, format, arguments);
        std::replace(text, text + std::strlen(text), '\n', ' ');
        if (g_firstTiffError.empty())
            g_firstTiffError = text;
    });
}

// Works out the cause after the event. The order matters, as each answer supposes that the earlier
// ones are ruled out.
std::string WhyNotLoaded(const std::string& path)
{
    const std::string extension = CImage::ToLower(CImage::GetExtension(path));
    if (!CIniFile::FileExists(path))
        return "there is no such file";
    if (extension.empty())
        return "it is no readable matrix of numbers, of at most 4096 a side";
    if (extension != "tif" && extension != "tiff")
        return "a TIFF file must end in .tif or .tiff, and a matrix of numbers have no dot in its path";
    if (g_firstTiffError.empty())
        return "it is larger than 4096 pixels a side, or than memory allows";
    return "it is damaged or unreadable (" + g_firstTiffError + ")";
}

bool WriteRows(const CImage& image, TIFF* file)
{
    const int channels = std::min(image.GetPlaneCount(), 3);
    const int bytes = image.GetType() == kImageGrey16 ? 2 : 1;
    TIFFSetField(file, TIFFTAG_IMAGEWIDTH, image.GetWidth());
    TIFFSetField(file, TIFFTAG_IMAGELENGTH, image.GetHeight());
    TIFFSetField(file, TIFFTAG_ROWSPERSTRIP, image.GetHeight());
    TIFFSetField(file, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(file, TIFFTAG_BITSPERSAMPLE, 8 * bytes);
    TIFFSetField(file, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(file, TIFFTAG_PHOTOMETRIC, channels == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);

    std::vector<std::uint8_t> row;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        // Samples of one pixel lie side by side, as PLANARCONFIG_CONTIG announces. A 16-bit sample
        // 0x1234 is stored as 0x34, 0x12.
        row.clear();
        for (int x = 0; x < image.GetWidth(); ++x)
            for (int k = 0; k < channels; ++k)
                for (int byte = 0; byte < bytes; ++byte) // low byte first, as on both our systems
                    row.push_back(static_cast<std::uint8_t>(image.GetPlane(k)->Get(x, y) >> (8 * byte)));
        if (TIFFWriteScanline(file, row.data(), y, 0) != 1)
            return false;
    }
    // Flushed here because TIFFClose() returns nothing and could not report a failed write.
    return TIFFFlush(file) == 1;
}

} // namespace

CImage ReadImage(const std::string& path)
{
    CollectTiffErrors();
    CImage image;
    if (!image.Load(path.c_str(), kImageGrey8, 0, 0))
        throw CFailure("cannot read the image '" + path + "': " + WhyNotLoaded(path));
    return image;
}

void WriteTiff(const CImage& image, const std::string& path)
{
    CollectTiffErrors();
    std::unique_ptr<TIFF, decltype(&TIFFClose)> file(TIFFOpen(path.c_str(), "w"), TIFFClose);
    // Cleared after opening, so that it speaks for the writing only; a failed opening is explained
    // by libtiff's text.
    errno = 0;
    if (file && WriteRows(image, file.get()))
        return;

    // Taken before the file is closed, since closing may change errno.
    const std::string cause = errno != 0 ? std::strerror(errno) : g_firstTiffError;
    if (file)
    {
        file.reset();
        std::remove(path.c_str()); // half an image would pass for a result
    }
    throw CFailure("cannot write '" + path + "': " + cause);
}
