#include "productdata/VersionText.h"

#include <gtest/gtest.h>

namespace productdata {
namespace {

core::DateTime moment(std::uint16_t y, std::uint16_t m, std::uint16_t d, std::uint16_t h = 0)
{
    return *core::ZeitpunktAlsDatum({y, m, d, h, 0, 0, 0});
}

TEST(VersionErzeugen, ShowsMinorAndRevisionFromTheFormatChangeOn)
{
    struct Case {
        int major, minor, revision;
        core::DateTime bearbeitet;
        bool revisionZeigen;
        const char* version;
    };
    const Case kCases[] = {
        {3, 1, 2, moment(2021, 1, 5), true, "3.1.2"},   {3, 1, 2, moment(2021, 1, 5), false, "3.1"},
        {3, 0, 0, moment(2020, 11, 12), true, "3.0"},   {3, 1, 0, moment(2026, 10, 15), true, "3.1"},
        {3, 1, 2, moment(2020, 11, 11, 23), true, "3"}, {2, 0, 0, moment(2019, 6, 3), true, "2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(VersionErzeugen(c.major, c.minor, c.revision, c.bearbeitet, c.revisionZeigen),
                  c.version);
    }
}

} // namespace
} // namespace productdata
