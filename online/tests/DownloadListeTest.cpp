#include "online/DownloadListe.h"

#include <gtest/gtest.h>

namespace online {
namespace {

using Fields = std::vector<std::string>;

TEST(DownloadListTest, SplitsLinesLikeTheDelimitedTextOfTheList)
{
    struct Case {
        const char* line;
        Fields fields;
    };
    const Case cases[] = {
        {"\"\"\t\"P-1\"\t\"DE\"\t\"2025-03-01 09:15:00\"\t\"Blatt A\"\t\"a.pdf\"",
         {"", "P-1", "DE", "2025-03-01 09:15:00", "Blatt A", "a.pdf"}},
        // Unquoted, a blank separates too: the name splits and the file name shifts.
        {"\"\"\tP-1\tDE\t\"2025-03-01 09:15:00\"\tBlatt A\ta.pdf",
         {"", "P-1", "DE", "2025-03-01 09:15:00", "Blatt", "A", "a.pdf"}},
        {"  \t Kunde  ", {"Kunde"}},
        {"\"Say \"\"hi\"\"\"\tx", {"Say \"hi\"", "x"}},
        {"a\t\tb", {"a", "b"}},
        {"", {}},
        {"\"open", {"open"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitDownloadRow(c.line), c.fields) << c.line;
}

TEST(DownloadListTest, ReadsDispatchTimesStrictly)
{
    const auto time = ReadDispatchTime("2025-03-01 09:15:07");
    ASSERT_TRUE(time) << time.error();
    const auto date = platform::dataset::civilFromDate(platform::dataset::datePart(*time));
    EXPECT_EQ(date.year, 2025);
    EXPECT_EQ(date.month, 3u);
    EXPECT_EQ(date.day, 1u);
    EXPECT_EQ(platform::dataset::timePart(*time).milliseconds, (9 * 3600 + 15 * 60 + 7) * 1000);
    for (const char* bad : {"2025-02-30 09:15:07", "2025-03-01T09:15:07", "01.03.2025 09:15:07",
                            "2025-03-01 24:00:00", "2025-03-01", "2025-3-1 9:15:07"})
        EXPECT_FALSE(ReadDispatchTime(bad)) << bad;
}

TEST(DownloadListTest, EntriesTakeTheAddresseeBeforeThem)
{
    const auto entries = ReadDownloadList({
        "\"\"\tP-0\tDE\t\"2025-01-01 00:00:00\"\tVorab\tv.pdf",
        "Kessler",
        "",
        "\"\"\tP-1\tAT\t\"2025-01-02 00:00:00\"\tBlatt\tb.pdf",
    });
    ASSERT_TRUE(entries) << entries.error();
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].Kunde, "");
    EXPECT_EQ((*entries)[1].Kunde, "Kessler");
    EXPECT_EQ((*entries)[1].Land, "AT");
    EXPECT_EQ((*entries)[1].Datei, "b.pdf");
}

TEST(DownloadListTest, ABadLineFailsTheWholeListNamingIt)
{
    const auto badTime = ReadDownloadList({"K", "\"\"\tP-1\tAT\t\"gestern\"\tBlatt\tb.pdf"});
    ASSERT_FALSE(badTime);
    EXPECT_EQ(badTime.error(),
              "download list line 2: dispatch time \"gestern\" is not yyyy-mm-dd hh:nn:ss");
    const auto shortLine = ReadDownloadList({"\"\"\tP-1\tAT"});
    ASSERT_FALSE(shortLine);
    EXPECT_EQ(shortLine.error(), "download list line 1: an entry needs six fields, it has 3");
}

} // namespace
} // namespace online
