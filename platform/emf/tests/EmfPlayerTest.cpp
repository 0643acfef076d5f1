#include "platform/emf/EmfPicture.h"
#include "platform/emf/tests/EmfBuilder.h"

#include "platform/canvas/ImageSurface.h"
#include "platform/canvas/TraceCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace platform {
namespace {

using emf::testing::EmfBuilder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

DeviceCaps caps()
{
    DeviceCaps c;
    c.physicalSize = {2000, 1000};
    c.printableSize = {2000, 1000};
    c.dpiX = c.dpiY = 254;
    return c;
}

// Plays onto a trace canvas; the frame of 100 x 50 mm (1000 x 500 device units) lands on a
// target twice as large, offset by (10, 20).
struct Played {
    std::vector<std::string> lines;
    EmfPlayback playback;
};

Played play(const std::string& bytes)
{
    TraceCanvas canvas(caps());
    auto result = playEmf(bytes, canvas, DevRect{10, 20, 2010, 1020});
    EXPECT_TRUE(result) << (result ? "" : result.error());
    Played out;
    for (const std::string& line : canvas.lines()) {
        if (line.rfind("clip", 0) != 0 && line != "save" && line != "restore")
            out.lines.push_back(line);
    }
    if (result)
        out.playback = std::move(*result);
    return out;
}

// Builds a metafile of 100 x 50 mm and plays it onto a target of 2000 x 1000 pixels: it plays,
// or, when `error` is not empty, it is refused with that reason.
void expectPlayedOrRefused(const std::function<void(EmfBuilder&)>& build, const std::string& error)
{
    EmfBuilder emf(100, 50);
    build(emf);
    TraceCanvas canvas(caps());
    auto result = playEmf(emf.finish(), canvas, DevRect{0, 0, 2000, 1000});
    if (error.empty()) {
        EXPECT_TRUE(result) << result.error();
        return;
    }
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), error);
}

// An EXTTEXTOUTW record of the text at the reference point (x, y).
std::string textOutW(std::int32_t x, std::int32_t y, std::u16string_view text)
{
    std::string record;
    EmfBuilder::i32s(record, {0, 0, 0, 0, 1, 0, 0}); // bounds, graphics mode, scales
    // reference, chars, offset, options, rect, offDx
    EmfBuilder::i32s(record, {x, y, static_cast<std::int32_t>(text.size()), 76, 0, 0, 0, 0, 0, 0});
    EmfBuilder::utf16(record, text);
    return record;
}

std::string points16(std::initializer_list<std::int16_t> xy)
{
    std::string payload;
    EmfBuilder::i32s(payload, {0, 0, 0, 0, static_cast<std::int32_t>(xy.size() / 2)});
    EmfBuilder::i16s(payload, xy);
    return payload;
}

TEST(EmfPlayer, StretchesTheFrameOverTheTargetThroughMapModeAndWorldTransform)
{
    EmfBuilder emf(100, 50);
    emf.ints(43, {100, 100, 300, 200}); // RECTANGLE in device units (MM_TEXT)
    emf.ints(17, {8});                  // MM_ANISOTROPIC: window 0..100 onto viewport 0..1000
    emf.ints(9, {100, 100});
    emf.ints(11, {1000, 1000});
    emf.ints(42, {10, 10, 20, 30}); // ELLIPSE
    std::string scale;
    EmfBuilder::floats(scale, {2, 0, 0, 2, 5, 0});
    EmfBuilder::u32s(scale, {4}); // set
    emf.record(36, scale);        // MODIFYWORLDTRANSFORM: x2, then 5 units right
    emf.ints(43, {0, 0, 10, 10});
    const Played p = play(emf.finish());
    EXPECT_THAT(p.lines,
                ElementsAre("rect 210,220-610,420 pen solid 0 #000000 brush solid #ffffff",
                            "ellipse 210,220-410,620 pen solid 0 #000000 brush solid #ffffff",
                            "rect 110,20-510,420 pen solid 0 #000000 brush solid #ffffff"));
    EXPECT_THAT(p.playback.skipped, IsEmpty());
}

TEST(EmfPlayer, DrawsWithTheSelectedObjectsAndRestoresThemWithTheSavedState)
{
    EmfBuilder emf(100, 50);
    emf.ints(38, {1, 0, 10, 0, 0x0000FF});       // CREATEPEN 1: solid, 10 units, red
    emf.ints(39, {2, 0, 0x00FF00, 0});           // CREATEBRUSHINDIRECT 2: solid green
    emf.ints(37, {1});
    emf.ints(37, {2});
    emf.ints(33, {});                            // SAVEDC
    emf.ints(37, {static_cast<std::int32_t>(0x80000008)}); // stock NULL_PEN
    emf.ints(37, {static_cast<std::int32_t>(0x80000005)}); // stock NULL_BRUSH
    emf.record(86, points16({0, 0, 100, 0, 100, 100}));    // POLYGON16: draws nothing
    emf.ints(34, {-1});                          // RESTOREDC
    emf.record(86, points16({0, 0, 100, 0, 100, 100}));
    emf.record(87, points16({0, 0, 50, 50}));    // POLYLINE16
    emf.ints(40, {1});                           // DELETEOBJECT keeps the selected pen
    emf.ints(54, {100, 0});                      // LINETO from the current position (0,0)
    const Played p = play(emf.finish());
    EXPECT_THAT(p.lines,
                ElementsAre("polygon 10,20 210,20 210,220 pen solid 20 #ff0000 brush solid #00ff00",
                            "line 10,20-110,120 pen solid 20 #ff0000",
                            "line 10,20-210,20 pen solid 20 #ff0000"));
}

TEST(EmfPlayer, FillsAndStrokesPathsAndFlattensCurves)
{
    EmfBuilder emf(100, 50);
    emf.ints(59, {});                                  // BEGINPATH
    emf.ints(27, {0, 0});                              // MOVETO
    emf.record(89, points16({100, 0, 100, 100}));      // POLYLINETO16
    emf.ints(61, {});                                  // CLOSEFIGURE
    emf.ints(60, {});                                  // ENDPATH
    emf.ints(62, {0, 0, 0, 0});                        // FILLPATH
    emf.record(85, points16({0, 0, 0, 100, 100, 100, 100, 0})); // POLYBEZIER16
    const Played p = play(emf.finish());
    ASSERT_EQ(p.lines.size(), 1u + 16u);
    EXPECT_EQ(p.lines[0], "polygon 10,20 210,20 210,220 pen clear brush solid #ffffff");
    // The curve starts and ends at its end points and bulges down to three quarters.
    EXPECT_THAT(p.lines[1], HasSubstr("line 10,20-"));
    EXPECT_THAT(p.lines.back(), HasSubstr("-210,20 "));
    EXPECT_THAT(p.lines, Contains(HasSubstr("110,170 ")));
}

TEST(EmfPlayer, WritesTextInTheSelectedFontAndAlignment)
{
    EmfBuilder emf(100, 50);
    std::string font;
    EmfBuilder::i32s(font, {3, -40, 0, 0, 0, 700});
    font += std::string("\0\0\0\0\0\0\0\0", 8); // italic .. pitch and family
    EmfBuilder::utf16(font, u"DejaVu Sans");
    font.resize(4 + 24 + 8 + 64, '\0');
    emf.record(82, font);   // EXTCREATEFONTINDIRECTW 3: 40 units high, bold
    emf.ints(37, {3});
    emf.ints(24, {0x0000FF}); // SETTEXTCOLOR red
    emf.ints(18, {1});        // SETBKMODE transparent
    emf.ints(22, {6});        // SETTEXTALIGN centre, top
    emf.record(84, textOutW(500, 100, u"Gefahr"));
    const Played p = play(emf.finish());
    EXPECT_THAT(p.lines, ElementsAre("font \"DejaVu Sans\" 0 80 700", "textcolor #ff0000",
                                     "textbackground clear", "text 1010,220 center \"Gefahr\""));
}

TEST(EmfPlayer, DrawsDeviceIndependentBitmapsAsPictures)
{
    EmfBuilder emf(100, 50);
    std::string blit;
    EmfBuilder::i32s(blit, {0, 0, 0, 0, 50, 60, 0, 0, 2, 1}); // bounds, dest x y, src x y cx cy
    EmfBuilder::i32s(blit, {80, 40, 120, 8, 0, 0x00CC0020, 200, 100}); // offsets, usage, rop, dest cx cy
    EmfBuilder::i32s(blit, {40, 2, 1});                          // BITMAPINFOHEADER: size, width, height
    EmfBuilder::i16s(blit, {1, 24});                             // planes, bits
    EmfBuilder::i32s(blit, {0, 8, 2835, 2835, 0, 0});
    blit += std::string("\x00\x00\xff\x00\xff\x00\x00\x00", 8); // red, green; row padded to 8
    emf.record(81, blit); // STRETCHDIBITS
    const Played p = play(emf.finish());
    EXPECT_THAT(p.lines, ElementsAre("picture \"bitmap in metafile\" 110,140-510,340 copy"));
}

TEST(EmfPlayer, SkipsUnknownAndBrokenRecordsAndGoesOn)
{
    EmfBuilder emf(100, 50);
    emf.ints(200, {1, 2, 3});              // unknown type
    emf.ints(43, {1, 2});                  // RECTANGLE without its box
    emf.ints(37, {77});                    // SELECTOBJECT of an object never made
    std::string manyPoints;
    EmfBuilder::i32s(manyPoints, {0, 0, 0, 0, 32767});
    EmfBuilder::i16s(manyPoints, {0, 0});
    emf.record(86, manyPoints);            // POLYGON16 claiming 32767 points, holding one
    emf.ints(9, {0, 10});                  // SETWINDOWEXTEX with a zero extent
    std::string nan;
    EmfBuilder::floats(nan, {1, 0, 0, 1, 0, 0});
    EmfBuilder::u32s(nan, {0x7FC00000u, 0, 0, 0, 0, 0}); // not a number in a transform
    emf.record(35, nan.substr(24));
    emf.ints(34, {-3});                    // RESTOREDC without a saved state
    emf.ints(43, {0, 0, 10, 10});
    const Played p = play(emf.finish());
    EXPECT_THAT(p.lines, ElementsAre("rect 10,20-30,40 pen solid 0 #000000 brush solid #ffffff"));
    EXPECT_THAT(p.playback.skipped,
                ElementsAre("record 2 (200): unknown record type",
                            "record 3 (RECTANGLE): its data is shorter than its fields",
                            "record 4 (SELECTOBJECT): no object 77",
                            "record 5 (POLYGON16): its data is shorter than its fields",
                            "record 6 (SETWINDOWEXTEX): a zero extent",
                            "record 7 (SETWORLDTRANSFORM): a transform that is no finite number",
                            "record 8 (RESTOREDC): no saved state -3"));
}

// A damaged metafile of thousands of bad records names each kind of fault once, with how many
// records it left out: a page background of 99,000 saved states printed 97,978 lines.
TEST(EmfPlayer, NamesEachKindOfSkippedRecordOnceWithItsCount)
{
    EmfBuilder emf(100, 50);
    for (int i = 0; i < 3000; ++i)
        emf.ints(33, {}); // SAVEDC, beyond the 1024 states one picture may save
    for (const std::int32_t object : {77, 78, 79})
        emf.ints(37, {object}); // SELECTOBJECT of objects never made
    emf.ints(200, {});          // unknown types
    emf.ints(201, {});
    emf.ints(43, {1, 2}); // RECTANGLE without its box
    emf.ints(43, {0, 0, 10, 10});
    const Played p = play(emf.finish());
    EXPECT_THAT(p.lines, ElementsAre("rect 10,20-30,40 pen solid 0 #000000 brush solid #ffffff"));
    EXPECT_THAT(
        p.playback.skipped,
        ElementsAre(
            "record 1026 (SAVEDC): more than 1024 saved states, and 1975 more records like it",
            "record 3002 (SELECTOBJECT): no object 77, and 2 more records like it",
            "record 3005 (200): unknown record type, and 1 more record like it",
            "record 3007 (RECTANGLE): its data is shorter than its fields"));
}

TEST(EmfPlayer, RefusesWhatIsNoMetafile)
{
    const std::string good = EmfBuilder(10, 10).finish();
    std::string wrongType = good;
    wrongType[0] = 2;
    std::string wrongSignature = good;
    wrongSignature[40] = 'X';
    std::string tooLong = good;
    tooLong[5] = 0x10; // header length 4096 + 88
    struct Case {
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"", "no metafile: fewer than 8 bytes"},
        {wrongType, "no metafile: the first record is no EMF header"},
        {wrongSignature, "no metafile: the header has no EMF signature"},
        {tooLong, "no metafile: the header's length does not fit the data"},
        {good.substr(0, 8) + std::string(8, '\0'), "no metafile: the header's length does not fit the data"},
    };
    for (const Case& c : cases) {
        TraceCanvas canvas(caps());
        auto result = playEmf(c.bytes, canvas, DevRect{0, 0, 100, 100});
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), c.error);
        EXPECT_THAT(canvas.lines(), IsEmpty());
    }
}

TEST(EmfPlayer, EndsPlaybackAtARecordLongerThanTheData)
{
    EmfBuilder emf(100, 50);
    emf.ints(43, {0, 0, 10, 10});
    std::string bytes = emf.finish();
    bytes[88 + 4] = 0x7F; // the rectangle claims 127 bytes, no multiple of four
    const Played p = play(bytes);
    EXPECT_THAT(p.lines, IsEmpty());
    EXPECT_THAT(p.playback.skipped,
                ElementsAre("record 2: its length 127 does not fit the data; playback ends here"));
}

// Every prefix and every single-bit flip of a metafile using each kind of record plays
// without a crash (the sanitizer build checks the memory accesses).
TEST(EmfPlayer, SurvivesTruncatedAndBitFlippedFiles)
{
    EmfBuilder emf(100, 50);
    emf.ints(38, {1, 0, 10, 0, 0x0000FF});
    emf.ints(37, {1});
    emf.ints(33, {});
    std::string xform;
    EmfBuilder::floats(xform, {0.7f, 0.7f, -0.7f, 0.7f, 5, 5});
    EmfBuilder::u32s(xform, {2});
    emf.record(36, xform);
    emf.ints(42, {10, 10, 20, 30});
    emf.record(91, [] {
        std::string p;
        EmfBuilder::i32s(p, {0, 0, 0, 0, 2, 5, 3, 2});
        EmfBuilder::i16s(p, {0, 0, 10, 0, 10, 10, 20, 20, 30, 30});
        return p;
    }());
    emf.ints(34, {-1});
    std::string text;
    EmfBuilder::i32s(text, {0, 0, 0, 0, 1, 0, 0, 5, 5, 2, 76, 0, 0, 0, 0, 0, 0});
    EmfBuilder::utf16(text, u"\xD800x");
    emf.record(84, text);
    const std::string bytes = emf.finish();
    TraceCanvas canvas(caps());
    for (std::size_t length = 0; length <= bytes.size(); ++length)
        (void)playEmf(std::string_view(bytes).substr(0, length), canvas, DevRect{0, 0, 500, 500});
    for (std::size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        std::string flipped = bytes;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        (void)playEmf(flipped, canvas, DevRect{0, 0, 500, 500});
    }
    SUCCEED();
}

// A metafile's work is bounded: beyond 100000 records or 100000 points drawn (Bézier curves
// counted as flattened) it is refused whole, however its work is spread, rather than drawn
// under every page for minutes. Up to the bound it draws.
TEST(EmfPlayer, RefusesAMetafileThatCostsMoreWorkThanAPictureMay)
{
    const auto polyline = [](EmfBuilder& emf, std::uint32_t type, int points) {
        std::string payload;
        EmfBuilder::i32s(payload, {0, 0, 0, 0, points});
        for (int i = 0; i < points; ++i)
            EmfBuilder::i16s(payload, {static_cast<std::int16_t>(i % 1000),
                                       static_cast<std::int16_t>(i % 7 * 50)});
        emf.record(type, payload);
    };
    const std::string points =
        "refused: it draws more than 100000 points, more than one picture may draw: simplify the "
        "drawing";
    const std::string records =
        "refused: it has more than 100000 records, more than one picture may have: simplify the "
        "drawing";
    struct Case {
        const char* name;
        std::function<void(EmfBuilder&)> build;
        std::string error; // empty: played
    };
    const Case kCases[] = {
        {"one polyline at the bound", [&](EmfBuilder& e) { polyline(e, 87, 100000); }, ""},
        {"one polyline beyond it", [&](EmfBuilder& e) { polyline(e, 87, 100001); }, points},
        {"many polylines beyond it",
         [&](EmfBuilder& e) {
             for (int i = 0; i < 1001; ++i)
                 polyline(e, 87, 100);
         },
         points},
        {"curves that flatten beyond it", [&](EmfBuilder& e) { polyline(e, 85, 3 * 6250 + 1); },
         points},
        {"records beyond it",
         [&](EmfBuilder& e) {
             for (int i = 0; i < 100000; ++i)
                 e.ints(18, {1}); // SETBKMODE
         },
         records},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        expectPlayedOrRefused(c.build, c.error);
    }
}

// A page background of a few records may hold shapes millions of units wide (a dashed ellipse
// around the whole sheet): what cannot be seen of them is left out before anything is drawn,
// and a shape whose inside covers what can be seen, its outline far away, fills it.
TEST(EmfPlayer, ShapesLargerThanThePageDrawOnlyWhatCanBeSeen)
{
    constexpr std::int32_t kHuge = 4'000'000;
    const auto dashedPen = [](EmfBuilder& e) {
        e.ints(38, {1, 1, 0, 0, 0}); // CREATEPEN 1: dashed, thinnest, black
        e.ints(37, {1});
    };
    const std::string fillPage = "rect 10,20-2010,1020 pen clear brush solid #ffffff";
    struct Case {
        const char* name;
        std::function<void(EmfBuilder&)> build;
        std::vector<std::string> lines;
    };
    const Case kCases[] = {
        {"a dashed ellipse around the page",
         [&](EmfBuilder& e) {
             dashedPen(e);
             e.ints(42, {500 - kHuge, 250 - kHuge, 500 + kHuge, 250 + kHuge});
         },
         {fillPage}},
        {"the same without a brush",
         [&](EmfBuilder& e) {
             dashedPen(e);
             e.ints(37, {static_cast<std::int32_t>(0x80000005)}); // NULL_BRUSH
             e.ints(42, {500 - kHuge, 250 - kHuge, 500 + kHuge, 250 + kHuge});
         },
         {}},
        {"an ellipse beside the page",
         [&](EmfBuilder& e) {
             dashedPen(e);
             e.ints(42, {3 * kHuge, 250 - kHuge, 5 * kHuge, 250 + kHuge});
         },
         {}},
        {"a rectangle around the page within a clip",
         [&](EmfBuilder& e) {
             dashedPen(e);
             e.ints(30, {100, 100, 200, 200}); // INTERSECTCLIPRECT
             e.ints(43, {-kHuge, -kHuge, kHuge, kHuge});
         },
         {"rect 210,220-410,420 pen clear brush solid #ffffff"}},
        {"a rotated ellipse around the page",
         [&](EmfBuilder& e) {
             dashedPen(e);
             std::string turn;
             EmfBuilder::floats(turn, {0.6f, 0.8f, -0.8f, 0.6f, 0, 0});
             EmfBuilder::u32s(turn, {4});
             e.record(36, turn); // MODIFYWORLDTRANSFORM: set a rotation
             e.ints(42, {-kHuge, -kHuge, kHuge, kHuge});
         },
         {fillPage}},
        {"a polyline leaving the page",
         [&](EmfBuilder& e) {
             dashedPen(e);
             e.record(87, points16({0, 0, 100, 0, 30000, 30000, 30000, 0}));
         },
         {"line 10,20-210,20 pen dash 0 #000000", "line 210,20-60010,60020 pen dash 0 #000000"}},
        {"text beside the page and on it",
         [&](EmfBuilder& e) {
             e.record(84, textOutW(30000, 100, u"beside"));
             e.record(84, textOutW(900, 100, u"on it"));
         },
         {"text 1810,220 \"on it\""}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EmfBuilder emf(100, 50);
        c.build(emf);
        std::vector<std::string> drawn = play(emf.finish()).lines;
        // The font and colours set for each text draw nothing.
        std::erase_if(drawn, [](const std::string& line) {
            return line.starts_with("font ") || line.starts_with("textcolor ") ||
                   line.starts_with("textbackground ");
        });
        EXPECT_EQ(drawn, c.lines);
    }
}

// What a picture costs to draw is measured by its shapes' size on the device, dashes and wide
// pens included: a shape whose outline crosses the page and would take gigabytes to dash, or
// strokes that cover the page hundreds of times, refuse the picture. Ordinary frames and
// ellipses the size of the page play.
TEST(EmfPlayer, ShapesThatCostMoreToDrawThanAPictureMayAreRefused)
{
    constexpr std::int32_t kHuge = 4'000'000;
    const std::string pieces = "refused: it draws more than 250000 pieces on the device (curve "
                               "segments, dashes, pen joins), more than one picture may draw: "
                               "simplify the drawing";
    const std::string ink = "refused: it draws over its area more than 64 times (fills, wide "
                            "pens, text, bitmaps), more than one picture may draw: simplify the "
                            "drawing";
    const auto zigzag = [](EmfBuilder& e, int points) {
        e.ints(38, {1, 0, 100, 0, 0}); // CREATEPEN 1: solid, 100 units wide
        e.ints(37, {1});
        std::string payload;
        EmfBuilder::i32s(payload, {0, 0, 0, 0, points});
        for (int i = 0; i < points; ++i)
            EmfBuilder::i16s(payload, {static_cast<std::int16_t>(i % 2 * 1000),
                                       static_cast<std::int16_t>(i * 500 / points)});
        e.record(87, payload); // POLYLINE16
    };
    struct Case {
        const char* name;
        std::function<void(EmfBuilder&)> build;
        std::string error; // empty: played
    };
    const Case kCases[] = {
        {"a dashed ellipse whose outline crosses the page",
         [&](EmfBuilder& e) {
             e.ints(38, {1, 1, 0, 0, 0});
             e.ints(37, {1});
             e.ints(42, {500 - kHuge, 250, 500 + kHuge, 250 + 2 * kHuge});
         },
         pieces},
        {"a wide pen over the page a thousand times", [&](EmfBuilder& e) { zigzag(e, 2000); }, ink},
        {"the same pen a few times", [&](EmfBuilder& e) { zigzag(e, 20); }, ""},
        {"a dashed frame and an ellipse the size of the page",
         [&](EmfBuilder& e) {
             e.ints(38, {1, 1, 0, 0, 0});
             e.ints(37, {1});
             e.ints(43, {0, 0, 1000, 500});
             e.ints(42, {0, 0, 1000, 500});
         },
         ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        expectPlayedOrRefused(c.build, c.error);
    }
}

TEST(EmfPlayer, RecordsAPictureThatRendersTheDrawing)
{
    EmfBuilder emf(100, 50);
    emf.ints(39, {1, 0, 0x0000FF, 0}); // red brush
    emf.ints(37, {1});
    emf.ints(37, {static_cast<std::int32_t>(0x80000008)});
    emf.ints(43, {0, 0, 500, 500}); // left half of the frame
    std::vector<std::string> skipped;
    auto picture = pictureFromEmf(emf.finish(), "bg.emf", DevSize{200, 100}, caps(), skipped);
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->width(), 200);
    EXPECT_EQ(picture->height(), 100);
    EXPECT_THAT(skipped, IsEmpty());

    auto surface = ImageSurface::create(ImageSurfaceOptions{DevSize{200, 100}});
    ASSERT_TRUE(surface);
    (*surface)->canvas().drawPicture(*picture, DevRect{0, 0, 200, 100}, RasterOp::Copy);
    EXPECT_EQ((*surface)->pixel(50, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ((*surface)->pixel(150, 50), (Rgb{255, 255, 255}));
}

} // namespace
} // namespace platform
