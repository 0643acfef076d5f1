#include "platform/canvas/FontMetrics.h"

#include <gtest/gtest.h>

namespace {

using platform::FontDesc;

FontDesc xHeightFont(const char* face, int height, int weight = 400)
{
    FontDesc f;
    f.face = face;
    f.height = height;
    f.weight = weight;
    return f;
}

// The x-height of the faces documents use, as their stand-ins draw them: a sans-serif face's
// "x" stands about half its em high, a roman face's lower; neither size nor underline change
// the proportion.
TEST(FontMetrics, XHeightIsTheInkOfTheLowerCaseXOverTheEm)
{
    const double arial = platform::xHeightPerEm(xHeightFont("Arial", 40));
    EXPECT_GT(arial, 0.45);
    EXPECT_LT(arial, 0.60);
    EXPECT_LT(platform::xHeightPerEm(xHeightFont("Times New Roman", 40)), arial);
    EXPECT_DOUBLE_EQ(platform::xHeightPerEm(xHeightFont("Arial", 7)), arial);
    FontDesc unterstrichen = xHeightFont("Arial", 40);
    unterstrichen.underline = true;
    EXPECT_DOUBLE_EQ(platform::xHeightPerEm(unterstrichen), arial);
    const double fett = platform::xHeightPerEm(xHeightFont("Arial", 40, 700));
    EXPECT_GT(fett, 0.45);
    EXPECT_LT(fett, 0.60);
}

} // namespace
