#include "desktop/search/SearchDialogGeometry.h"

#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "desktop/tests/DesktopFixture.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using testing::DesktopFixture;

class SearchDialogGeometryTest : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        writeUserIni("");
        createServices();
    }
    core::TTaviroIniFile& settings() { return *core::Programmeinstellungen().get(); }
};

TEST_F(SearchDialogGeometryTest, AnyScreenSizeSurvivesARoundTrip)
{
    const QRect arbeitsbereich(-3840, 0, 11520, 4320);
    const QRect kCases[] = {
        {4000, 2900, 3000, 1350},
        {-3000, 1999, 1280, 1001},
        {0, 0, 500, 200},
    };
    for (const QRect& window : kCases) {
        SCOPED_TRACE(window.x());
        ASSERT_TRUE(writeSearchDialogGeometry(settings(), window).ok());
        ASSERT_TRUE(settings().UpdateFile().ok());
        const std::optional<QRect> gelesen = readSearchDialogGeometry(settings());
        ASSERT_TRUE(gelesen.has_value());
        EXPECT_EQ(*gelesen, window);
        EXPECT_EQ(insideWorkArea(*gelesen, arbeitsbereich), window);
    }
}

TEST_F(SearchDialogGeometryTest, TheOlderDecimalFormIsStillRead)
{
    struct Case {
        const char* size;
        const char* pos;
        QRect window;
    };
    const Case kCases[] = {
        {"640.48", "100.05", {100, 50, 640, 480}},
        {"640.3", "0,2", {0, 200, 640, 300}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(settings().WriteString(core::kTaviroOptions, "SelectSize", c.size).ok());
        ASSERT_TRUE(settings().WriteString(core::kTaviroOptions, "SelectPos", c.pos).ok());
        EXPECT_EQ(readSearchDialogGeometry(settings()), c.window);
    }
    EXPECT_TRUE(writeSearchDialogGeometry(settings(), {1, 2, 1500, 1200}).ok());
    EXPECT_EQ(readSearchDialogGeometry(settings()), QRect(1, 2, 1500, 1200))
        << "the four integers win over the older form";
}

TEST_F(SearchDialogGeometryTest, NothingStoredGivesNothing)
{
    EXPECT_EQ(readSearchDialogGeometry(settings()), std::nullopt);
}

TEST(InArbeitsbereich, ShrinksAndMovesTheWindowIntoTheWorkArea)
{
    const QRect bereich(0, 0, 1920, 1040);
    struct Case {
        QRect window;
        QRect erwartet;
    };
    const Case kCases[] = {
        {{100, 100, 640, 480}, {100, 100, 640, 480}},
        {{100, 100, 2500, 480}, {0, 100, 1920, 480}},
        {{1800, 900, 640, 480}, {1280, 560, 640, 480}},
        {{-50, -20, 640, 480}, {0, 0, 640, 480}},
        {{0, 0, 3000, 2000}, {0, 0, 1920, 1040}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.window.x());
        EXPECT_EQ(insideWorkArea(c.window, bereich), c.erwartet);
    }
    EXPECT_EQ(insideWorkArea({0, 0, 640, 480}, {1920, 30, 1280, 1000}), QRect(1920, 30, 640, 480))
        << "a work area on a second screen";
}

} // namespace
} // namespace desktop
