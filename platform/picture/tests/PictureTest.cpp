#include "platform/picture/Picture.h"

#include "platform/canvas/PictureRecorder.h"
#include "platform/canvas/tests/TestColours.h"
#include "platform/pdf/check/PdfImages.h"
#include "platform/pdf/tests/CairoStringSink.h"
#include "platform/picture/Base64.h"
#include "platform/picture/internal/DrawingBound.h"
#include "platform/picture/internal/SvgDocument.h"

#include "platform/canvas/ImageSurface.h"
#include "platform/canvas/internal/CairoCanvasFactory.h"
#include "platform/file/AtomicFile.h"
#include "platform/internal/CairoHandles.h"
#include "testsupport/BmpFiles.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <cairo-pdf.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <vector>

namespace {

using platform::Picture;
using platform::RasterOp;
using platform::Rgb;
using platform::test::kBlack;
using platform::test::kRed;
using platform::test::kWhite;

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0};

std::filesystem::path dataFile(std::string_view name)
{
    return testsupport::sourceDir() / "platform/picture/tests/data" / name;
}

std::string readData(std::string_view name)
{
    auto bytes = platform::readWholeFile(dataFile(name));
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? *bytes : std::string();
}

// A green page to draw on, so that both raster operations show.
std::unique_ptr<platform::ImageSurface> greenPage(int width, int height)
{
    auto image = platform::ImageSurface::create({{width, height}, 96, 96, 0x00FF00});
    EXPECT_TRUE(image.ok());
    return std::move(*image);
}

// logo.bmp: 4 x 2, top row black, black, white, white; bottom row red, red, blue, blue. Stored
// bottom-up or top-down, the picture is the same.
TEST(Picture, StretchesABitmapOverTheRectangle)
{
    struct Case {
        std::string_view name;
        std::string bytes;
    };
    const Case kCases[] = {{"logo.bmp", readData("logo.bmp")},
                           {"top-down.bmp", testsupport::topDownBmp(readData("logo.bmp"))}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto picture = Picture::fromBytes(c.bytes, c.name);
        ASSERT_TRUE(picture.ok()) << picture.error();
        EXPECT_EQ(picture->width(), 4);
        EXPECT_EQ(picture->height(), 2);
        EXPECT_FALSE(picture->isVector());

        auto page = greenPage(60, 40);
        page->canvas().drawPicture(*picture, {10, 10, 50, 30}, RasterOp::Copy);
        EXPECT_EQ(page->pixel(12, 12), kBlack);
        EXPECT_EQ(page->pixel(47, 12), kWhite);
        EXPECT_EQ(page->pixel(12, 27), kRed);
        EXPECT_EQ(page->pixel(47, 27), kBlue);
        EXPECT_EQ(page->pixel(5, 5), kGreen);
        EXPECT_EQ(page->pixel(55, 35), kGreen);
    }
}

TEST(Picture, AndModeLeavesThePageUnderWhiteParts)
{
    auto picture = Picture::fromFile(dataFile("logo.bmp"));
    ASSERT_TRUE(picture.ok()) << picture.error();
    auto page = greenPage(40, 20);
    page->canvas().drawPicture(*picture, {0, 0, 40, 20}, RasterOp::And);
    EXPECT_EQ(page->pixel(5, 5), kBlack);
    EXPECT_EQ(page->pixel(35, 5), kGreen);
    // Red and blue pixels over green keep only what both share: nothing.
    EXPECT_EQ(page->pixel(5, 15), kBlack);
}

// The QR code arrives as wrapped Base64 text of a GIF: a 4 x 4 checkerboard of 2 x 2 blocks.
TEST(Picture, ReadsTheBase64GifOfAProductRecord)
{
    auto picture = Picture::fromBase64(readData("qrcode.gif.b64"), "QR code");
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->height(), 4);
    EXPECT_EQ(picture->name(), "QR code");

    auto page = greenPage(40, 40);
    page->canvas().drawPicture(*picture, {0, 0, 40, 40}, RasterOp::Copy);
    struct Case {
        int x, y;
        Rgb color;
    };
    // Enlarged modules stay sharp up to their edges.
    constexpr Case kCases[] = {{1, 1, kBlack},   {19, 19, kBlack}, {20, 1, kWhite},
                               {38, 19, kWhite}, {1, 20, kWhite},  {38, 38, kBlack}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(page->pixel(c.x, c.y), c.color);
    }
}

TEST(Picture, DrawsAnSvgAsVectors)
{
    constexpr std::string_view kSvg =
        R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
  <rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
</svg>)";
    auto picture = Picture::fromBytes(kSvg, "20100.svg");
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_TRUE(picture->isVector());
    EXPECT_EQ(picture->width(), 20);
    EXPECT_EQ(picture->height(), 10);

    auto page = greenPage(100, 100);
    page->canvas().drawPicture(*picture, {0, 0, 100, 100}, RasterOp::Copy);
    EXPECT_EQ(page->pixel(25, 90), kRed);
    EXPECT_EQ(page->pixel(75, 90), kGreen);
}

// The arrangement of pictograms is drawn offscreen once and then placed on the page.
TEST(PictureRecorder, ReplaysTheRecordedDrawingScaledIntoTheRectangle)
{
    auto recorder =
        platform::PictureRecorder::create({40, 20}, platform::DeviceCaps{}, "gefbitmap");
    ASSERT_TRUE(recorder.ok()) << recorder.error();
    platform::Canvas& canvas = (*recorder)->canvas();
    canvas.drawRect({0, 0, 20, 20}, platform::Pen{platform::PenStyle::Clear, 0, 0},
                    platform::Brush{platform::BrushStyle::Solid, 0x0000FF});
    auto picture = (*recorder)->finish();
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_TRUE(picture->isVector());
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->name(), "gefbitmap");

    auto page = greenPage(100, 60);
    page->canvas().drawPicture(*picture, {10, 10, 90, 50}, RasterOp::Copy);
    EXPECT_EQ(page->pixel(30, 30), kRed);
    // What was not drawn stays transparent.
    EXPECT_EQ(page->pixel(70, 30), kGreen);
    EXPECT_EQ(page->pixel(5, 5), kGreen);

    auto tooLarge = platform::PictureRecorder::create({40000, 20}, platform::DeviceCaps{}, "row");
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_EQ(tooLarge.error(), "row: size 40000x20 is outside 1 to 32767 pixels");
}

// The PDF that a picture drawn in both raster operations produces.
std::string pdfWith(const Picture& picture)
{
    std::string pdf;
    {
        platform::CairoSurface surface(
            cairo_pdf_surface_create_for_stream(pdftest::appendTo, &pdf, 200, 200));
        platform::CairoContext cr(cairo_create(surface.get()));
        auto canvas = platform::createCairoCanvas(cr.get(), platform::DeviceCaps{});
        canvas->drawPicture(picture, {10, 10, 90, 90}, RasterOp::Copy);
        canvas->drawPicture(picture, {100, 10, 190, 90}, RasterOp::And);
        canvas.reset();
        cr.reset();
        platform::finishSurface(surface.get());
    }
    return pdf;
}

TEST(Picture, SvgsAndRecordingsStayVectorInAPdf)
{
    auto svg =
        Picture::fromBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                           R"(<path d="M5 0 10 5 5 10 0 5Z" fill="#f00" stroke="#000"/></svg>)",
                           "GHS05.svg");
    ASSERT_TRUE(svg.ok()) << svg.error();
    auto recorder = platform::PictureRecorder::create({40, 20}, platform::DeviceCaps{}, "row");
    ASSERT_TRUE(recorder.ok());
    (*recorder)->canvas().drawPicture(*svg, {0, 0, 20, 20}, RasterOp::Copy);
    auto recording = (*recorder)->finish();
    ASSERT_TRUE(recording.ok()) << recording.error();
    auto bitmap = Picture::fromFile(dataFile("logo.bmp"));
    ASSERT_TRUE(bitmap.ok());

    EXPECT_EQ(pdfWith(*svg).find("/Subtype /Image"), std::string::npos);
    EXPECT_EQ(pdfWith(*recording).find("/Subtype /Image"), std::string::npos);
    EXPECT_NE(pdfWith(*bitmap).find("/Subtype /Image"), std::string::npos);
}

// A picture far larger than its print (a logo of a few hundred bytes that decodes to 4000x4000
// pixels, drawn 100 points wide) goes into a PDF reduced to the pixels its rectangle needs, and
// once: three pages that draw it, by plain copy and by the AND mode, and a second picture made
// from the same bytes, share one image and its mask. Every page embedding its own copy made a
// sheet take 38 seconds.
TEST(Picture, ALargePictureIsEmbeddedOnceWithThePixelsItsPrintNeeds)
{
    const std::string bytes = testsupport::sparseRunLengthBmp(4000, 4000, 8);
    auto first = Picture::fromBytes(bytes, "logo.bmp");
    auto second = Picture::fromBytes(bytes, "logoc.bmp");
    ASSERT_TRUE(first.ok()) << first.error();
    ASSERT_TRUE(second.ok()) << second.error();
    testsupport::TempFolder dir("large-picture");
    const std::filesystem::path file = dir / "pages.pdf";
    {
        platform::CairoSurface surface(cairo_pdf_surface_create(file.c_str(), 200, 200));
        platform::CairoContext cr(cairo_create(surface.get()));
        auto canvas = platform::createCairoCanvas(cr.get(), platform::DeviceCaps{});
        canvas->drawPicture(*first, {10, 10, 110, 110}, RasterOp::Copy);
        cairo_show_page(cr.get());
        canvas->drawPicture(*second, {10, 10, 110, 110}, RasterOp::Copy);
        cairo_show_page(cr.get());
        canvas->drawPicture(*first, {10, 10, 110, 110}, RasterOp::And);
        canvas.reset();
        cr.reset();
        platform::finishSurface(surface.get());
    }
    const auto images = platform::pdfImages(file);
    ASSERT_TRUE(images.ok()) << images.error();
    ASSERT_EQ(images->size(), 2u) << "the picture and its mask";
    for (const platform::PdfImage& image : *images) {
        EXPECT_GE(image.width, 100);
        EXPECT_LT(image.width, 200);
        EXPECT_EQ(image.height, image.width);
    }
    EXPECT_NE(images->front().mask, images->back().mask);
}

TEST(Picture, BadDataGivesAnErrorNamingTheSource)
{
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string_view errorStart;
    };
    const Case kCases[] = {
        {"empty", "", "empty: no picture data"},
        {"truncated.gif", readData("truncated.gif"), "truncated.gif: not a readable picture: "},
        {"noise", std::string("\x01\x02\x03\x04garbage", 11), "noise: not a readable picture: "},
        {"broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect",
         "broken.svg: not a readable SVG: "},
        {"sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
         "sizeless.svg: SVG has neither a size nor a view box"},
        // The drawing calls cannot record a filled outline of only level and upright edges
        // that is no plain rectangle: drawn, everything from it on would be missing.
        {"step.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
         R"(<path d="M10 10H50V50H30V30H10Z"/><circle cx="70" cy="70" r="9"/></svg>)",
         "step.svg: not drawn: "},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto picture = Picture::fromBytes(c.bytes, c.name);
        ASSERT_FALSE(picture.ok());
        EXPECT_TRUE(picture.error().starts_with(c.errorStart)) << picture.error();
    }

    auto badText = Picture::fromBase64("R0lGOD*hBAAEAIAA", "QR code");
    ASSERT_FALSE(badText.ok());
    EXPECT_EQ(badText.error(), "QR code: base64 text: character 7 is not in the base64 alphabet");

    auto missing = Picture::fromFile(dataFile("missing.bmp"));
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("missing.bmp"), std::string::npos) << missing.error();
}

// A product's QR code or a delivery's logo is a raster picture: an SVG of a few bytes, a dashed
// circle four million units wide, took seconds and a gigabyte to draw. The program's own
// pictures stay SVG.
TEST(Picture, OutsideDataTakesRasterPicturesOnly)
{
    const std::string circle =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><circle cx="50")"
        R"( cy="50" r="4000000" fill="none" stroke="#000" stroke-dasharray="1"/></svg>)";
    const std::string refusal =
        ": an SVG, which is drawn only from the program's own pictures: give a BMP, GIF, PNG or "
        "JPEG";
    // The same SVG as Base64 text.
    const std::string base64 =
        "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIxMDAiIGhlaWdo"
        "dD0iMTAwIj48Y2lyY2xlIGN4PSI1MCIgY3k9IjUwIiByPSI0MDAwMDAwIiBmaWxsPSJub25lIiBz"
        "dHJva2U9IiMwMDAiIHN0cm9rZS1kYXNoYXJyYXk9IjEiLz48L3N2Zz4=";
    auto qr = Picture::fromBase64(base64, "QR code");
    ASSERT_FALSE(qr.ok());
    EXPECT_EQ(qr.error(), "QR code" + refusal);
    auto logo = Picture::fromBytes(circle, "logoc.bmp", platform::PictureKinds::Raster);
    ASSERT_FALSE(logo.ok());
    EXPECT_EQ(logo.error(), "logoc.bmp" + refusal);
    // As a program drawing it is drawn by the drawing helper, which shows what it costs.
    auto pictogram = Picture::fromBytes(circle, "pictogram.svg");
    ASSERT_FALSE(pictogram.ok());
    EXPECT_TRUE(pictogram.error().starts_with("pictogram.svg: not drawn within 768 MB of memory "
                                              "and 5 seconds of processor time: "))
        << pictogram.error();
    EXPECT_TRUE(Picture::fromFile(dataFile("logo.bmp"), platform::PictureKinds::Raster).ok());
}

std::uint32_t crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string pngChunk(std::string_view type, std::string_view data)
{
    const std::string body = std::string(type) + std::string(data);
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(crc32(body));
}

// zlib's deflate of the bytes, as a PNG's image data holds them.
std::string zlibOf(std::string_view bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(bytes.data()),
                       static_cast<uLong>(bytes.size())),
              Z_OK);
    out.resize(size);
    return out;
}

// A PNG of width x height pixels of 8-bit samples in the colour type, with `idat` as its one
// IDAT chunk.
std::string png(std::uint32_t width, std::uint32_t height, char colourType, char interlace,
                std::string_view idat)
{
    const std::string header = bigEndian(width) + bigEndian(height) + '\x08' + colourType +
                               std::string(2, '\0') + interlace;
    return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", idat) +
           pngChunk("IEND", "");
}

// A valid PNG header claiming width x height pixels, followed by a few bytes of image data:
// about 100 bytes that would decode into gigabytes.
std::string claimingPng(std::uint32_t width, std::uint32_t height)
{
    return png(width, height, '\x06', '\0',
               std::string("\x78\x9C\x63\x60\x00\x00\x00\x02\x00\x01", 10));
}

// The sample JPEG with its frame header claiming width x height pixels.
std::string claimingJpeg(std::uint16_t width, std::uint16_t height)
{
    std::string jpeg = readData("pattern.jpg");
    std::size_t frame = jpeg.find("\xFF\xC0");
    if (frame == std::string::npos)
        frame = jpeg.find("\xFF\xC2");
    // Marker, length, precision, then height and width, each two bytes big-endian.
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// A grey progressive JPEG of width x height pixels in full colour resolution: the decoder keeps
// all its coefficients, two bytes a sample, until the last scan.
std::string progressiveJpeg(int width, int height)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 128);
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::free(data);
    return bytes;
}

// LZW codes of 3 bits (a code size of 2: clear is 4, end 5), packed as a GIF frame holds them.
std::string lzwCodes(std::initializer_list<unsigned> codes)
{
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const unsigned code : codes) {
        buffer |= code << bits;
        for (bits += 3; bits >= 8; bits -= 8, buffer >>= 8)
            out.push_back(static_cast<char>(buffer & 0xFF));
    }
    if (bits > 0)
        out.push_back(static_cast<char>(buffer));
    return out;
}

// A GIF whose screen claims width x height pixels and whose one frame frameWidth x frameHeight,
// drawn by the LZW data `lzw` (one pixel, unless given).
std::string claimingGif(std::uint16_t width, std::uint16_t height, std::uint16_t frameWidth,
                        std::uint16_t frameHeight, const std::string& lzw = lzwCodes({4, 0, 5}))
{
    const auto le = [](std::uint16_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    };
    return "GIF89a" + le(width) + le(height) + std::string("\x80\0\0", 3) +
           std::string("\0\0\0\xFF\xFF\xFF", 6) + "!" + std::string("\xF9\x04\0\0\0\0\0", 7) + "," +
           le(0) + le(0) + le(frameWidth) + le(frameHeight) + std::string("\0\x02", 2) +
           static_cast<char>(lzw.size()) + lzw + std::string("\0;", 2);
}

// The LZW data of a 4x4 frame in colour 0: pairs of pixels, the table cleared before it grows.
std::string wholeLzw()
{
    return lzwCodes({4, 0, 0, 4, 0, 0, 4, 0, 0, 4, 0, 0, 4, 0, 0, 4, 0, 0, 4, 0, 0, 4, 0, 0, 5});
}

std::string claimingGif(std::uint16_t width, std::uint16_t height)
{
    return claimingGif(width, height, width, height);
}

// The size in the header is checked before any pixel buffer exists: these end at once
// with a clear error instead of decoding gigabytes.
TEST(Picture, HugeClaimedSizeIsRefusedFromTheHeader)
{
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string_view error;
    };
    const Case kCases[] = {
        {"qr.png", claimingPng(20000, 20000), "qr.png: picture of 20000x20000 pixels is too large"},
        {"wide.png", claimingPng(100000, 1), "wide.png: picture of 100000x1 pixels is too large"},
        {"qr.gif", claimingGif(40000, 40000), "qr.gif: picture of 40000x40000 pixels is too large"},
        {"screen.gif", claimingGif(40000, 40000, 1, 1),
         "screen.gif: picture of 40000x40000 pixels is too large"},
        {"qr.jpg", claimingJpeg(30000, 30000),
         "qr.jpg: picture of 30000x30000 pixels is too large"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto picture = Picture::fromBytes(c.bytes, c.name);
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.error(), c.error);
    }
    // The same PNG as a product's QR field carries it.
    auto base64 = Picture::fromBase64("iVBORw0KGgoAAAANSUhEUgAATiAAAE4gCAYAAADjcEY5AAAA\nCklEQVR4nG"
                                      "NgAAAAAgABSK+kcQAAAABJRU5ErkJggg==",
                                      "QR code");
    ASSERT_FALSE(base64.ok());
    EXPECT_EQ(base64.error(), "QR code: picture of 20000x20000 pixels is too large");
    auto small =
        Picture::fromBytes(png(1, 1, '\x06', '\0', zlibOf(std::string(5, '\0'))), "small.png");
    EXPECT_TRUE(small.ok()) << small.error();
    // A progressive JPEG within the limits is read whole, however much its coefficients take.
    auto large = Picture::fromBytes(progressiveJpeg(4200, 4200), "large.jpg");
    ASSERT_TRUE(large.ok()) << large.error();
    EXPECT_EQ(large->width(), 4200);
}

// What the decoders take on trust is checked before they see the bytes: a BMP header size
// (allocated as claimed: a 1.3 KB metafile asked for gigabytes) and the size of each GIF frame
// (one of 0 pixels fails an assertion inside the GIF decoder).
TEST(Picture, HeadersTheDecodersTrustAreCheckedFirst)
{
    std::string hugeHeader = readData("logo.bmp");
    hugeHeader.replace(14, 4, std::string("\xF0\xFF\xFF\x7F", 4));
    std::string wideBmp = readData("logo.bmp");
    wideBmp.replace(18, 4, std::string("\xA0\x86\x01\0", 4)); // 100,000 pixels wide
    std::string mirroredBmp = readData("logo.bmp");
    mirroredBmp.replace(18, 4, std::string("\xFC\xFF\xFF\xFF", 4)); // -4 pixels wide
    std::string tallTopDown = testsupport::topDownBmp(readData("logo.bmp"));
    tallTopDown.replace(22, 4, std::string("\x60\x79\xFE\xFF", 4)); // 100,000 rows top-down
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string_view error;
    };
    const Case kCases[] = {
        {"background.bmp", hugeHeader,
         "background.bmp: not a readable picture: BMP header size 2147483632 is invalid"},
        {"wide.bmp", wideBmp, "wide.bmp: picture of 100000x2 pixels is too large"},
        {"mirrored.bmp", mirroredBmp,
         "mirrored.bmp: not a readable picture: BMP width -4 is invalid"},
        {"tall.bmp", tallTopDown, "tall.bmp: picture of 4x100000 pixels is too large"},
        {"empty-frame.gif", claimingGif(4, 4, 0, 0),
         "empty-frame.gif: not a readable picture: GIF frame of 0x0 pixels"},
        {"empty-screen.gif", claimingGif(0, 0, 1, 1),
         "empty-screen.gif: not a readable picture: GIF screen of 0 pixels"},
        {"big-frame.gif", claimingGif(1, 1, 40000, 40000),
         "big-frame.gif: picture of 40000x40000 pixels is too large"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto picture = Picture::fromBytes(c.bytes, c.name);
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.error(), c.error);
    }
    EXPECT_TRUE(Picture::fromFile(dataFile("logo.bmp")).ok());
}

// A picture built to stall or crash the decoders ends at once with a reason: a GIF of 33 bytes
// whose frame of 528x0 pixels stands behind a stray byte and is cut short (the decoder failed
// an assertion on it and reported "Not enough memory"), and GIF blocks cut short.
TEST(Picture, HostileStructuresAreRefusedBeforeTheDecoder)
{
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string_view error;
    };
    const Case kCases[] = {
        {"cut-frame.gif", readData("cut-frame.gif"),
         "cut-frame.gif: not a readable picture: GIF frame of 528x0 pixels"},
        {"cut-header.gif", claimingGif(4, 4).substr(0, 34),
         "cut-header.gif: not a readable picture: GIF frame header at byte 27 cut short"},
        {"cut-data.gif", claimingGif(4, 4).substr(0, 40),
         "cut-data.gif: not a readable picture: GIF frame at byte 27 cut short"},
        {"cut-extension.gif", claimingGif(4, 4).substr(0, 24),
         "cut-extension.gif: not a readable picture: GIF extension at byte 19 cut short"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto picture = Picture::fromBytes(c.bytes, c.name);
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.error(), c.error);
    }
    EXPECT_TRUE(Picture::fromBytes(claimingGif(4, 4, 4, 4, wholeLzw()), "whole.gif").ok());
}

// The bytes as a data: URL of the type, every byte percent-encoded.
std::string dataUrl(std::string_view type, std::string_view bytes)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string url = "data:" + std::string(type) + ",";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        url += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
    return url;
}

std::string svgOf(std::string_view body)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)" +
           std::string(body) + "</svg>";
}

// gzip's compression of the bytes, as an SVG may be stored ("svgz").
std::string gzipOf(std::string_view bytes)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8,
                           Z_DEFAULT_STRATEGY),
              Z_OK);
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Whatever a program drawing holds, loading and drawing it costs at most a bound of memory and
// time: the drawing helper loads and draws it and is stopped at the bound, and the drawing is
// refused naming it. What the renderer loads (a picture in a data: URL as large as it claims,
// an SVG document compressed with gzip in one, referred to by <use>, a fill or a style sheet,
// entities the document declares) and what it draws (<use> elements nested to draw 10^8
// rectangles, noise of many octaves) shows only when it is drawn: a safety data sheet took 9 s
// and 4.7 GB for one pictogram.
TEST(Picture, ACostlyDrawingIsRefusedByNameWithinItsBound)
{
    const std::string hugePng = dataUrl("image/png", claimingPng(40000, 40000));
    const std::string hugePng64 = "data:image/png;base64,"
                                  "iVBORw0KGgoAAAANSUhEUgAAnEAAAJxACAYAAABRDA4FAAAACklEQVR4nGNgAAAA"
                                  "AgABSK+kcQAAAABJRU5ErkJggg==";
    // An SVG document holding the huge PNG as the elements "i" and "p", for references to it.
    const std::string holding =
        svgOf(R"(<pattern id="p" width="1" height="1"><image id="i" width="1" height="1" href=")" +
              hugePng + R"("/></pattern>)");
    const std::string gzipped = dataUrl("image/svg+xml", gzipOf(holding));
    const std::string styleSheet =
        dataUrl("text/css", "rect { fill: url(\"" + dataUrl("image/svg+xml", holding) + "#p\") }");
    const std::pair<std::string_view, std::string> kCases[] = {
        {"fixture.svg", readData("huge-embedded-png.svg")},
        {"gzip.svg", svgOf(R"(<use href=")" + gzipped + R"(#i"/>)")},
        {"fill.svg", svgOf("<rect width='9' height='9' fill='u\\72l(" + gzipped + "#p)'/>")},
        {"import.svg",
         svgOf("<style>@\\69mport/* a comment */'" + styleSheet +
               "';</style><rect width='9' height='9'/>")},
        {"entity.svg", "<!DOCTYPE svg [<!ENTITY img \"" + hugePng64 + "\">]>\n" +
                           svgOf("<image width='9' height='9' href='&img;'/>")},
    };
    for (const auto& [name, bytes] : kCases) {
        SCOPED_TRACE(name);
        auto picture = Picture::fromBytes(bytes, name);
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.error(), std::string(name) +
                                       ": not drawn within 768 MB of memory and 5 seconds of "
                                       "processor time: it takes more memory");
    }
    // Nested <use> elements drawing 10^8 rectangles take long, as does noise of 100000 octaves;
    // the bound of processor time stops them, however busy the machine (the clock far above).
    auto nested = platform::internal::drawBounded(
        readData("nested-use.svg"), "nested-use.svg",
        {std::chrono::milliseconds(300), 768, std::chrono::minutes(10)});
    ASSERT_FALSE(nested.ok());
    EXPECT_EQ(
        nested.error(),
        "nested-use.svg: not drawn within 768 MB of memory and 0.3 seconds of processor time: "
        "it takes longer");
    auto noise = platform::internal::drawBounded(
        svgOf(R"(<filter id="t"><feTurbulence baseFrequency="0.05" numOctaves="100000"/>)"
              R"svg(</filter><rect width="10" height="10" filter="url(#t)"/>)svg"),
        "noise.svg", {std::chrono::milliseconds(300), 768, std::chrono::minutes(10)});
    ASSERT_FALSE(noise.ok());
    EXPECT_EQ(noise.error(),
              "noise.svg: not drawn within 768 MB of memory and 0.3 seconds of processor time: it "
              "takes longer");

    // Pictures within the bound are drawn as before; a file is never loaded from an SVG read
    // from memory, and "data:" in a text is no reference.
    const std::string redPng = png(1, 1, '\x02', '\0', zlibOf(std::string("\0\xFF\0\0", 4)));
    auto drawn = Picture::fromBytes(svgOf(R"(<image width="10" height="10" href=")" +
                                          dataUrl("image/png", redPng) +
                                          R"("/><image href="huge.png"/><text>data: none</text>)"),
                                    "small.svg");
    ASSERT_TRUE(drawn.ok()) << drawn.error();
    auto page = greenPage(20, 20);
    page->canvas().drawPicture(*drawn, {0, 0, 20, 20}, RasterOp::Copy);
    EXPECT_EQ(page->pixel(10, 10), kRed);

    // A drawing is drawn at the same pixels whatever size it claims: a filter over a drawing
    // of 30000x30000 pixels costs what it costs over a small one.
    EXPECT_TRUE(Picture::fromBytes(
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000">)"
                    R"(<filter id="f"><feGaussianBlur stdDeviation="9"/></filter>)"
                    R"svg(<rect width="30000" height="30000" filter="url(#f)"/></svg>)svg",
                    "large.svg")
                    .ok());

    // Drawing programs declare entities for namespaces and styles; references that stay small
    // and one to an element that contains it draw as before.
    auto declaring = Picture::fromBytes(
        "<!DOCTYPE svg [<!ENTITY ns_svg \"http://www.w3.org/2000/svg\"><!ENTITY st0 "
        "'fill:#F00'>]>\n<svg xmlns='&ns_svg;' xmlns:xlink='http://www.w3.org/1999/xlink' "
        "width='10' height='10'><defs><rect id='m' width='10' height='10' style='&st0;'/></defs>"
        "<use xlink:href='#m'/><use href='#m' x='2'/><use href='#missing'/><g id='a'><use "
        "href='#a'/></g></svg>",
        "declaring.svg");
    ASSERT_TRUE(declaring.ok()) << declaring.error();
    page->canvas().drawPicture(*declaring, {0, 0, 20, 20}, RasterOp::Copy);
    EXPECT_EQ(page->pixel(10, 10), kRed);
}

// What the renderer draws of an SVG into pixels of the given size, as the page shows it.
std::vector<Rgb> drawnDirectly(std::string_view svg, int width, int height)
{
    auto handle = platform::internal::openSvg(svg, "direct.svg");
    EXPECT_TRUE(handle.ok()) << handle.error();
    platform::CairoSurface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    platform::CairoContext cr(cairo_create(image.get()));
    cairo_set_source_rgb(cr.get(), 0, 1, 0);
    cairo_paint(cr.get());
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (handle.ok())
        rsvg_handle_render_document(handle->get(), cr.get(), &viewport, nullptr);
    cairo_surface_flush(image.get());
    std::vector<Rgb> pixels;
    const unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, data + y * stride + x * 4, sizeof word);
            pixels.push_back({static_cast<std::uint8_t>(word >> 16),
                              static_cast<std::uint8_t>(word >> 8),
                              static_cast<std::uint8_t>(word)});
        }
    }
    return pixels;
}

// Pictures inside a program drawing, a PNG it embeds and a filter's result, reach the page in the
// colours the renderer draws: read back from the helper's calls, their pixels came with the bytes
// of each turned round, red and green gone and magenta cyan, blue alone unchanged.
TEST(Picture, RasterContentOfADrawingKeepsItsColours)
{
    constexpr Rgb kMagenta{255, 0, 255};
    // 8 x 8 pixels with alpha: red, green / blue, magenta quarters.
    std::string rows;
    for (int y = 0; y < 8; ++y) {
        rows += '\0';
        for (int x = 0; x < 8; ++x) {
            const Rgb c = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kMagenta);
            rows += {static_cast<char>(c.red), static_cast<char>(c.green),
                     static_cast<char>(c.blue), '\xFF'};
        }
    }
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="60"><image width="40")"
        R"( height="40" preserveAspectRatio="none" href=")" +
        dataUrl("image/png", png(8, 8, '\x06', '\0', zlibOf(rows))) +
        R"("/><filter id="f" x="0" y="0" width="1" height="1"><feFlood flood-color="#f00"/>)"
        R"svg(</filter><rect y="40" width="40" height="20" filter="url(#f)"/></svg>)svg";
    auto picture = Picture::fromBytes(svg, "patches.svg");
    ASSERT_TRUE(picture.ok()) << picture.error();
    auto page = greenPage(40, 60);
    page->canvas().drawPicture(*picture, {0, 0, 40, 60}, RasterOp::Copy);
    const std::vector<Rgb> direct = drawnDirectly(svg, 40, 60);

    struct Case {
        int x, y;
        Rgb colour;
    };
    constexpr Case kCases[] = {
        {10, 10, kRed}, {30, 10, kGreen}, {10, 30, kBlue}, {30, 30, kMagenta}, {20, 50, kRed}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(direct[static_cast<std::size_t>(c.y * 40 + c.x)], c.colour);
        EXPECT_EQ(page->pixel(c.x, c.y), c.colour);
    }
}

// Data cut off anywhere, as from a broken delivery or a shortened product record, is refused
// with a reason in every format, and never crashes: the decoders would draw what they did not
// get as grey or garbled rows, and a document would go out with a broken pictogram.
TEST(Picture, TruncatedDataIsRefusedInEveryFormatAndNeverCrashes)
{
    auto gif = platform::decodeBase64(readData("qrcode.gif.b64"));
    ASSERT_TRUE(gif.ok());
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                            R"(<rect width="8" height="8" fill="#f00"/></svg>)";
    const std::pair<std::string_view, std::string> kSources[] = {
        {"logo.bmp", readData("logo.bmp")},
        {"qrcode.gif", *gif},
        {"pattern.png", readData("pattern.png")},
        {"pattern.jpg", readData("pattern.jpg")},
        {"stamp.svg", svg}};
    for (const auto& [name, bytes] : kSources) {
        SCOPED_TRACE(name);
        auto whole = Picture::fromBytes(bytes, name);
        ASSERT_TRUE(whole.ok()) << whole.error();
        EXPECT_GT(whole->width(), 0);
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            SCOPED_TRACE("cut at " + std::to_string(length));
            auto picture = Picture::fromBytes(std::string_view(bytes).substr(0, length), name);
            ASSERT_FALSE(picture.ok());
            EXPECT_TRUE(picture.error().starts_with(std::string(name) + ": ")) << picture.error();
        }
    }
}

// A BMP of 2x2 pixels in two colours with its pixels run-length coded (RLE8) as `runs`.
std::string runLengthBmp(std::string_view runs)
{
    const auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    const std::uint32_t pixels = 14 + 40 + 8;
    return "BM" + le32(pixels + static_cast<std::uint32_t>(runs.size())) + le32(0) + le32(pixels) +
           le32(40) + le32(2) + le32(2) + std::string("\x01\0\x08\0", 4) + le32(1) +
           le32(static_cast<std::uint32_t>(runs.size())) + le32(0) + le32(0) + le32(2) + le32(0) +
           le32(0) + le32(0xFFFFFF) + std::string(runs);
}

// Image data that is whole in its frame (every chunk to IEND, every segment to the end marker)
// but short or damaged inside is refused in every format: the decoders give what is missing as
// grey or transparent pixels and report success, as a QR code with two thirds of its rows
// missing would print.
TEST(Picture, ShortOrDamagedImageDataIsRefusedInEveryFormat)
{
    // A 30x30 grey picture: 30 rows of a filter byte and 30 samples.
    std::string rows;
    for (int y = 0; y < 30; ++y)
        rows += '\0' + std::string(30, static_cast<char>(y * 8));
    std::string flipped = zlibOf(rows);
    flipped[flipped.size() / 2] = static_cast<char>(~flipped[flipped.size() / 2]);
    std::string checksum = zlibOf(rows);
    checksum.back() = static_cast<char>(~checksum.back());
    // The JPEG's entropy-coded data cut to a third, its end marker kept.
    const std::string jpeg = readData("pattern.jpg");
    const std::size_t scan = jpeg.find("\xFF\xDA");
    const std::size_t data = scan + 2 +
                             (static_cast<unsigned char>(jpeg[scan + 2]) << 8 |
                              static_cast<unsigned char>(jpeg[scan + 3]));
    const std::string cutJpeg =
        jpeg.substr(0, data + (jpeg.rfind("\xFF\xD9") - data) / 3) + "\xFF\xD9";
    const std::string notReadable = ": not a readable picture: ";
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string error; // empty: the picture is whole
    };
    const Case kCases[] = {
        {"whole.png", png(30, 30, '\0', '\0', zlibOf(rows)), ""},
        {"third.png", png(30, 30, '\0', '\0', zlibOf(rows.substr(0, 10 * 31))),
         "third.png" + notReadable + "PNG image data ends after row 10 of 30"},
        {"interlaced.png", png(30, 30, '\0', '\x01', zlibOf(std::string(400, '\0'))),
         "interlaced.png" + notReadable + "PNG image data ends after 400 of 957 bytes"},
        {"checksum.png", png(30, 30, '\0', '\0', checksum),
         "checksum.png" + notReadable + "PNG image data damaged (zlib: incorrect data check)"},
        {"third.jpg", cutJpeg,
         "third.jpg" + notReadable +
             "JPEG image data damaged: Corrupt JPEG data: premature end of data segment"},
        {"whole.gif", claimingGif(4, 4, 4, 4, wholeLzw()), ""},
        {"short.gif", claimingGif(4, 4),
         "short.gif" + notReadable + "GIF image data ends after 1 of 16 pixels"},
        {"bad-code.gif", claimingGif(4, 4, 4, 4, lzwCodes({4, 0, 7, 5})),
         "bad-code.gif" + notReadable + "GIF image data damaged (code 7 is not in the table)"},
        {"whole.bmp", runLengthBmp(std::string("\x02\x01\0\0\x02\0\0\x01", 8)), ""},
        {"no-end.bmp", runLengthBmp(std::string("\x02\x01\0\0\x02\0", 6)),
         "no-end.bmp" + notReadable + "BMP run-length data ends without its end-of-bitmap code"},
        {"long-run.bmp", runLengthBmp(std::string("\0\x08\x01\x01", 4)),
         "long-run.bmp" + notReadable + "BMP run-length data at byte 0 runs past its end"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto picture = Picture::fromBytes(c.bytes, c.name);
        if (c.error.empty()) {
            EXPECT_TRUE(picture.ok()) << picture.error();
            continue;
        }
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.error(), c.error);
    }
    // Damage inside the deflate stream itself, wherever the zlib decoder notices it.
    auto damaged = Picture::fromBytes(png(30, 30, '\0', '\0', flipped), "flipped.png");
    ASSERT_FALSE(damaged.ok());
    EXPECT_TRUE(damaged.error().starts_with("flipped.png" + notReadable + "PNG image data"))
        << damaged.error();
}

} // namespace
