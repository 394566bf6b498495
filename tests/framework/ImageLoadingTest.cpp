/*
 * Loads text matrices and TIFF files, sound and damaged, and compares plane 0 with the expected
 * rows. The tests write their input to the test's folder, mostly through WriteTiff and
 * WriteTwoBytePixels, then call Load, which starts from an image with a known marker. So each load
 * also checks that the return value agrees with what happened to the image: a failure must leave
 * it as it was.
 */
#include "framework/Image.h"

#include "tests/support/Files.h"
#include "tests/support/Images.h"

#include <tiffio.h>

namespace
{

// The marker tells failure from success, so no input may be expected to load as a single pixel of
// 42.
const Rows kUntouched = {{42}};

class ImageLoading : public CFileTest
{
protected:
    void SetUp() override
    {
        // Damaged files are loaded on purpose, and libtiff would print a message for each. The
        // handlers apply to the whole process.
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
    }
};

// Plane 0 after loading, which is kUntouched exactly when loading fails.
Rows Load(const char* path, int type = 8)
{
    CImage image = MakeGreyImage(kUntouched);
    const bool loaded = image.Load(path, type, 0, 0);
    EXPECT_EQ(loaded, RowsOf(image) != kUntouched);
    return RowsOf(image);
}

// One strip a row.
void WriteTiff(const char* path, int width, int bits, int channels, Strings rows,
               int compression = COMPRESSION_NONE)
{
    TIFF* file = TIFFOpen(path, "w");
    ASSERT_NE(file, nullptr);
    // TIFFSetField takes variable arguments, where short values travel as int, so one table can
    // hold all of these fields.
    const std::pair<int, int> fields[] = {
        {TIFFTAG_IMAGEWIDTH, width},
        {TIFFTAG_IMAGELENGTH, static_cast<int>(rows.size())},
        {TIFFTAG_BITSPERSAMPLE, bits},
        {TIFFTAG_SAMPLESPERPIXEL, channels},
        {TIFFTAG_PHOTOMETRIC, channels == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB},
        {TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG},
        {TIFFTAG_COMPRESSION, compression},
        {TIFFTAG_ROWSPERSTRIP, 1},
    };
    for (const auto& [tag, value] : fields)
        TIFFSetField(file, tag, value);
    for (std::uint32_t y = 0; y < rows.size(); ++y)
        EXPECT_EQ(TIFFWriteScanline(file, rows[y].data(), y, 0), 1);
    TIFFClose(file);
}

// 20 by 20 grey pixels of two bytes each, in one strip or in tiles that the right and bottom edges cut.
void WriteTwoBytePixels(const char* path, int channels, int orientation, bool isTiled)
{
    constexpr int kSide = 20;
    const int step = isTiled ? 16 : kSide;
    TIFF* file = TIFFOpen(path, "w");
    // 16 / channels keeps a pixel at two bytes: one channel of 16 bits or two of 8. For strips the
    // last two entries set the same field twice to the same value.
    for (const auto& [tag, value] : {std::pair{TIFFTAG_IMAGEWIDTH, kSide},
                                     {TIFFTAG_IMAGELENGTH, kSide},
                                     {TIFFTAG_BITSPERSAMPLE, 16 / channels},
                                     {TIFFTAG_SAMPLESPERPIXEL, channels},
                                     {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK},
                                     {TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG},
                                     {TIFFTAG_ORIENTATION, orientation},
                                     {isTiled ? TIFFTAG_TILEWIDTH : TIFFTAG_ROWSPERSTRIP, step},
                                     {isTiled ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP, step}})
        TIFFSetField(file, tag, value);
    const std::uint16_t alpha = EXTRASAMPLE_ASSOCALPHA;
    // With one channel the count of extra samples is 0; with two, the second one is declared as
    // alpha.
    TIFFSetField(file, TIFFTAG_EXTRASAMPLES, channels - 1, &alpha);

    const auto write = isTiled ? TIFFWriteEncodedTile : TIFFWriteEncodedStrip;
    // Tiles start at 0 and 16 in both directions, four in all, numbered row by row as libtiff
    // counts them. A strip step of 20 gives a single pass.
    for (int top = 0, index = 0; top < kSide; top += step)
    {
        for (int left = 0; left < kSide; left += step)
        {
            std::string bytes;
            for (int i = 0; i < step * step; ++i)
                bytes.append(2, static_cast<char>(left + i % step + 11 * (top + i / step)));
            EXPECT_GT(write(file, index++, bytes.data(), bytes.size()), 0);
        }
    }
    TIFFClose(file);
}

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

TEST_F(ImageLoading, TextMatrices)
{
    // The width is the number of values divided by the number of lines, rounded down, wherever the
    // breaks are: 6 values on 2 lines give 3 columns, and 3 values on 2 lines give 1. Empty lines
    // don't count, but one with just a space does. Reading stops at the first text that is no
    // number, so "1\nx\n" has 1 value on 2 lines, a width of 0, and fails.
    const std::pair<std::string, Rows> cases[] = {
        {"1 2 3\n4 5 6", {{1, 2, 3}, {4, 5, 6}}},
        {"1 2 3 4\t5\r\n\r\n6\r\n", {{1, 2, 3}, {4, 5, 6}}},
        {"1 2\n3\n", {{1}, {2}}},
        {"1 2\n \n", {{1}, {2}}},
        {"1 2 x 4", {{1, 2}}},
        {"2.9 -1.5 256 +1e1 1e300 4294967297", {{2, 255, 0, 10, 0, 1}}},
        {Repeat("7 ", 4096), {std::vector<int>(4096, 7)}},
        {Repeat("7 ", 4097), kUntouched},
        {Repeat("7\n", 4097), kUntouched},
        {"1\nx\n", kUntouched},
        {"\n\r\n", kUntouched},
        {"", kUntouched},
    };
    // Values lose their fraction and keep the low bits that fit: -1.5 becomes -1 and then 255, 256
    // becomes 0, and 4294967297, which is 2^32 + 1, becomes 1. More than 4096 columns or rows are
    // refused, not cut.
    for (const auto& [text, expected] : cases)
    {
        WriteBytes("matrix", text);
        EXPECT_EQ(Load("matrix"), expected) << text.substr(0, 40);
    }

    WriteBytes("matrix", "65537 40000 -1");
    // Type 14 keeps 16 bits, so 65537 becomes 1 and -1 becomes 65535.
    EXPECT_EQ(Load("matrix", 14), (Rows{{1, 40000, 65535}}));
}

TEST_F(ImageLoading, TheExtensionChoosesTheReader)
{
    // A dot in the folder's name counts as the start of an extension, so the matrix in it is
    // refused although its text is valid.
    std::filesystem::create_directory("data.old");
    std::filesystem::create_directory("folder");
    for (const char* path : {"data.old/matrix", "matrix.txt", "matrix.tif"})
        WriteBytes(path, "1 2");
    for (const char* path :
         {"data.old/matrix", "matrix.txt", "matrix.tif", "folder", "missing", "missing.tif"})
        EXPECT_EQ(Load(path), kUntouched) << path;

    // The extension is recognised in capitals too.
    WriteTiff("picture.TIFF", 1, 8, 1, {"\7"});
    EXPECT_EQ(Load("picture.TIFF"), Rows{{7}});
}

TEST_F(ImageLoading, EveryTiffBecomesGreyWithEightBits)
{
    WriteTiff("rgb.tif", 2, 8, 3, {"\1\2\3\4\5\6"});
    EXPECT_EQ(Load("rgb.tif"), (Rows{{1, 4}}));
    // 0xA0 is 10100000 in binary; its first three bits 1, 0, 1 become white, black, white.
    WriteTiff("bilevel.tif", 3, 1, 1, {"\xA0"});
    EXPECT_EQ(Load("bilevel.tif"), (Rows{{255, 0, 255}}));
    // Both bytes of each sample are equal, so the machine's byte order doesn't matter: 0x1010
    // shrinks to 0x10, which is 16.
    WriteTiff("deep.tif", 2, 16, 1, {"\x10\x10\xFF\xFF"});
    EXPECT_EQ(Load("deep.tif"), (Rows{{16, 255}}));

    WriteTiff("grey.tif", 3, 8, 1, {"\1\2\3", "\4\5\6"}, COMPRESSION_ADOBE_DEFLATE);
    CImage image;
    // The image starts with another size, type and attributes. Loading must change the type to 8
    // although 32 is asked for, keep the attribute 7 and shrink the unused plane to one pixel.
    image.Create(9, 9, 24, 7, 2.5f);
    ASSERT_TRUE(image.LoadTiff("grey.tif", 32, 0, 0));
    EXPECT_EQ(RowsOf(image), (Rows{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(std::tuple(image.GetType(), image.GetIntAttribute(), image.GetPlane1()->GetSize()),
              std::tuple(8, 7, 1));
    // Taken from a copy, the header must describe the loaded 3 by 2 pixels, not the former 9 by 9.
    const BITMAPINFOHEADER header = CImage(image).GetBitmapInfo().bmiHeader;
    EXPECT_EQ(std::tuple(header.biSize, header.biWidth, header.biHeight, header.biPlanes, header.biBitCount),
              std::tuple(40u, 3, 2, 1, 8));
}

TEST_F(ImageLoading, RefusesATiffThatIsTooLargeOrHasADamagedStrip)
{
    WriteTiff("wide.tif", 4097, 8, 1, {std::string(4097, 'a')});
    EXPECT_EQ(Load("wide.tif"), kUntouched);

    WriteTiff("damaged.tif", 4, 8, 1, {"abcd", "efgh", "ijkl"}, COMPRESSION_ADOBE_DEFLATE);
    // The file header takes 8 bytes and the first strip follows it, so this ruins the start of its
    // compressed data. One bad strip out of three is enough to refuse the file.
    WriteBytes("damaged.tif", ReadBytes("damaged.tif").replace(8, 4, "\xFF\xFF\xFF\xFF"));
    EXPECT_EQ(Load("damaged.tif"), kUntouched);
}

TEST_F(ImageLoading, TilesMayBeNoLargerThanAnImage)
{
    // Tile widths must be multiples of 16, and 4112 is the first one above 4096. The image itself
    // is a single pixel in both cases, so the tile alone decides.
    for (const int tileWidth : {16, 4112})
    {
        TIFF* file = TIFFOpen("tiled.tif", "w");
        for (const auto& [tag, value] : {std::pair{TIFFTAG_IMAGEWIDTH, 1},
                                         {TIFFTAG_IMAGELENGTH, 1},
                                         {TIFFTAG_BITSPERSAMPLE, 8},
                                         {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK},
                                         {TIFFTAG_TILEWIDTH, tileWidth},
                                         {TIFFTAG_TILELENGTH, 16}})
            TIFFSetField(file, tag, value);
        // The size follows from the fields set above, so it can be asked for only now.
        std::vector<char> tile(TIFFTileSize(file), 7);
        TIFFWriteTile(file, tile.data(), 0, 0, 0, 0);
        TIFFClose(file);
        EXPECT_EQ(Load("tiled.tif"), tileWidth == 16 ? Rows{{7}} : kUntouched);
    }
}

TEST_F(ImageLoading, ATiledFileLoadsLikeItsStrippedTwin)
{
    for (const int channels : {1, 2})
    {
        for (int orientation = ORIENTATION_TOPLEFT; orientation <= ORIENTATION_LEFTBOT; ++orientation)
        {
            WriteTwoBytePixels("tiled.tif", channels, orientation, true);
            WriteTwoBytePixels("stripped.tif", channels, orientation, false);
            // If both files failed to load, the comparison below would hold for nothing. The image
            // is square, so it has 20 rows even when the orientation swaps its sides.
            ASSERT_EQ(Load("stripped.tif").size(), 20u);
            EXPECT_TRUE(Load("tiled.tif") == Load("stripped.tif")) << channels << ' ' << orientation;
        }
    }
}

TEST_F(ImageLoading, DamagedFilesLoadOrLeaveTheImageUntouched)
{
    WriteTiff("sound.tif", 4, 8, 3, {"abcdefghijkl", "mnopqrstuvwx"}, COMPRESSION_LZW);
    const std::string tiff = ReadBytes("sound.tif");
    int refused = 0;
    for (unsigned seed = 0; seed < 400; ++seed)
    {
        WriteBytes("damaged.tif", Damage(tiff, seed));
        WriteBytes("damaged", Damage("1 2e2 -3.5\n4 55555555555 6\n", seed));
        // The real check is inside Load, which compares return value and image for each damaged
        // file; here only the failures are counted.
        refused += (Load("damaged.tif") == kUntouched) + (Load("damaged") == kUntouched);
    }
    // Makes sure that the damage matters: at least 101 of the 800 loads must fail.
    EXPECT_GT(refused, 100);
}

} // namespace
