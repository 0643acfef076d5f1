#include "core/Debug.h"
#include "core/WaitCursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SpeicherAlsHex, TwoUpperCaseDigitsPerByteInMemoryOrder)
{
    const unsigned char bytes[] = {0x0A, 0xFF, 0x00, 0x7c};
    EXPECT_EQ(core::SpeicherAlsHex(bytes, 2), "0AFF");
    EXPECT_EQ(core::SpeicherAlsHex(bytes, 4), "0AFF007C");
    EXPECT_EQ(core::SpeicherAlsHex(nullptr, 4), "");
}

TEST(SpeicherstatusText, WritesTwoPrefixedLinesToTheDebugOutput)
{
    std::vector<std::string> lines;
    core::setDebugSink([&lines](std::string_view line) { lines.emplace_back(line); });
    const std::string text = core::SpeicherstatusText("Layout");
    core::setDebugSink({});

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(text, lines[0] + "\r\n" + lines[1]);
    EXPECT_EQ(lines[0].rfind("Layout | Heap medium: Count ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Layout | MainMemory KB: TotalPhys ", 0), 0u);
}

class FakeDisplay : public core::ICursorDisplay {
public:
    core::CursorShape shown = core::CursorShape::Default;
    core::CursorShape current() const override { return shown; }
    void show(core::CursorShape shape) override { shown = shape; }
    void processEvents() override {}
};

TEST(WarteCursor, NestedCursorsRestoreTheDefaultWhenTheOuterGoes)
{
    auto display = std::make_shared<FakeDisplay>();
    core::setCursorDisplay(display);
    {
        auto outer = core::WarteCursor();
        EXPECT_EQ(display->shown, core::CursorShape::Hourglass);
        {
            auto inner = core::WarteCursor();
            EXPECT_EQ(core::TScreenCursor::nesting(), 2);
        }
        EXPECT_EQ(display->shown, core::CursorShape::Hourglass);
    }
    EXPECT_EQ(display->shown, core::CursorShape::Default);
    EXPECT_EQ(core::TScreenCursor::nesting(), 0);
    core::setCursorDisplay(nullptr);
}

TEST(WarteCursor, WorksWithoutADisplay)
{
    core::setCursorDisplay(nullptr);
    auto cursor = core::WarteCursor();
    EXPECT_EQ(core::TScreenCursor::nesting(), 1);
}

} // namespace
