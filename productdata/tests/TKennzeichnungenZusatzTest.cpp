/*
 * Checks how GK.csv in a folder is read into an index keyed by the first tab-separated column.
 * Each product holds a single entry under "*" whose HSaetze is the fifth column. Quoted fields may
 * contain tabs and doubled quotes. A blank line adds no product. A missing file gives an empty
 * index, while a repeated id fails with the file and line named.
 */
#include "productdata/TKennzeichnungenZusatz.h"

#include "core/tests/TempFolder.h"

#include <gtest/gtest.h>

namespace productdata {
namespace {

TEST(TKennzeichnungenZusatz, ReadsOneStarEntryPerLineOfGkCsv)
{
    coretest::TempFolder dir;
    dir.write("GK.csv", "NC-1001\tNC-1001\tx\ty\tH225, H319, H336\r\n"
                        "\r\n"
                        "NC-2002\t=NC-1001\r\n"
                        "\"NC\t3\"\tNC-3\t\t\t\"H301 \"\"giftig\"\"\"\n");
    // Einlesen returns an expected-style result, so error() is only read when it failed.
    auto index = TKennzeichnungenZusatz::Einlesen(dir.path());
    ASSERT_TRUE(index) << index.error();
    // Four physical lines give three products because the blank CRLF line is skipped.
    ASSERT_EQ(index->ProduktDict.size(), 3U);

    const TKurzdatenProdukt* aceton = index->EintragFinden("NC-1001");
    ASSERT_NE(aceton, nullptr);
    ASSERT_NE(aceton->EintragFinden("*"), nullptr);
    EXPECT_EQ(aceton->EintragFinden("*")->HSaetze, "H225, H319, H336");
    // Only the "*" entry exists, so a locale lookup finds nothing.
    EXPECT_EQ(aceton->EintragFinden("de-DE"), nullptr);

    // A short line is padded: no statements.
    EXPECT_EQ(index->EintragFinden("NC-2002")->KennungDaten, "=NC-1001");
    EXPECT_EQ(index->EintragFinden("NC-2002")->EintragFinden("*")->HSaetze, "");
    // The quoted key keeps its tab, and the doubled quotes in the fifth field become single ones.
    EXPECT_EQ(index->EintragFinden("NC\t3")->EintragFinden("*")->HSaetze, "H301 \"giftig\"");
}

TEST(TKennzeichnungenZusatz, MissingFileGivesAnEmptyIndexAndATwiceListedIdFails)
{
    coretest::TempFolder dir;
    auto leer = TKennzeichnungenZusatz::Einlesen(dir.path());
    ASSERT_TRUE(leer);
    EXPECT_TRUE(leer->ProduktDict.empty());

    dir.write("GK.csv", "NC-1\tNC-1\t\t\tH225\nNC-2\tNC-2\t\t\tH319\nNC-1\tNC-1\t\t\tH336\n");
    auto doppelt = TKennzeichnungenZusatz::Einlesen(dir.path());
    ASSERT_FALSE(doppelt);
    EXPECT_NE(doppelt.error().find("GK.csv: line 3: product NC-1 is listed twice"),
              std::string::npos)
        << doppelt.error();
}

} // namespace
} // namespace productdata
