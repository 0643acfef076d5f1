#include "desktop/mainwindow/CurrentProduct.h"

#include "desktop/tests/ProductFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace desktop {
namespace {

using testing::brokenDelivery;
using testing::sampleDelivery;

std::string idOf(const CurrentProduct& produkt)
{
    return produkt.KundenDatensatz() ? produkt.KundenDatensatz()->KundenDaten().Kennung : "";
}

TEST(CurrentProduct, LoadsProductsAndTheAddressOfTheDelivery)
{
    CurrentProduct produkt;
    ASSERT_TRUE(produkt.SetDelivery(sampleDelivery()).ok());
    EXPECT_FALSE(produkt.AnschriftDatensatz().AnschriftDaten().Kurzname.empty());
    EXPECT_EQ(produkt.KundenDatensatz(), nullptr);

    ASSERT_TRUE(produkt.KundenDatensatzLaden("NC-1001", "de-DE", "").ok());
    EXPECT_EQ(idOf(produkt), "NC-1001");
    EXPECT_EQ(produkt.KundenDatensatz()->KundenDaten().Stoffnamen.front().Stoffname, "Aceton");
    EXPECT_EQ(produkt.AusgabeKundendaten().useCount("NC-1001", "de-DE"), 1u);

    ASSERT_TRUE(produkt.KundenDatensatzLaden("NC-1002", "en-GB", "").ok());
    EXPECT_EQ(idOf(produkt), "NC-1002");
    EXPECT_EQ(produkt.AusgabeKundendaten().useCount("NC-1001", "de-DE"), 0u)
        << "the previous product's use is given back";
    EXPECT_EQ(produkt.AusgabeKundendaten().size(), 1u);
}

TEST(CurrentProduct, LoadingTheCurrentProductAgainReadsItAnew)
{
    CurrentProduct produkt;
    ASSERT_TRUE(produkt.SetDelivery(sampleDelivery()).ok());
    ASSERT_TRUE(produkt.KundenDatensatzLaden("NC-1004", "de-DE", "").ok());
    const auto first = produkt.KundenDatensatz();
    ASSERT_TRUE(produkt.KundenDatensatzLaden("NC-1004", "de-DE", "").ok());
    EXPECT_NE(produkt.KundenDatensatz(), first);
    EXPECT_EQ(produkt.AusgabeKundendaten().useCount("NC-1004", "de-DE"), 1u);

    // Someone else still uses the record: then the cache serves it.
    const auto geteilt = produkt.AusgabeKundendaten().Get("NC-1004", "de-DE");
    ASSERT_TRUE(produkt.KundenDatensatzLaden("NC-1004", "de-DE", "").ok());
    EXPECT_EQ(produkt.KundenDatensatz(), geteilt);
    EXPECT_EQ(produkt.AusgabeKundendaten().useCount("NC-1004", "de-DE"), 2u);
}

TEST(CurrentProduct, ARecordReadThroughASearchLinkIsReleasedUnderTheIdAskedFor)
{
    CurrentProduct produkt;
    ASSERT_TRUE(produkt.SetDelivery(sampleDelivery()).ok());
    ASSERT_TRUE(produkt.KundenDatensatzLaden("NC-1004-S", "de-DE", "NC-1004").ok());
    EXPECT_EQ(idOf(produkt), "NC-1004");
    EXPECT_EQ(produkt.AusgabeKundendaten().useCount("NC-1004-S", "de-DE"), 1u);
    ASSERT_TRUE(produkt.KundenDatensatzLaden("NC-1001", "de-DE", "").ok());
    EXPECT_EQ(produkt.AusgabeKundendaten().useCount("NC-1004-S", "de-DE"), 0u);
    EXPECT_EQ(produkt.AusgabeKundendaten().size(), 1u);
}

TEST(CurrentProduct, AFailedReadKeepsThePreviousProductWithItsUse)
{
    struct Case {
        const char* delivery;
        const char* kennung;
        const char* grund;
    };
    const Case kCases[] = {
        {"ohne-stammsatz", "NC-9001", "NC-9001"},
        {"defekte-datei", "NC-1001", "Stamm.cds"},
        {"fehlende-spalte", "NC-1001", "Flammpunkt"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.delivery);
        CurrentProduct produkt;
        ASSERT_TRUE(produkt.SetDelivery(sampleDelivery()).ok());
        ASSERT_TRUE(produkt.KundenDatensatzLaden("NC-1001", "de-DE", "").ok());
        const auto vorher = produkt.KundenDatensatz();

        ASSERT_TRUE(produkt.SetDelivery(brokenDelivery(c.delivery)).ok());
        const core::Status status = produkt.KundenDatensatzLaden(c.kennung, "de-DE", "");
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.error().find(c.grund), std::string::npos) << status.error();
        EXPECT_EQ(produkt.KundenDatensatz(), vorher);
        EXPECT_EQ(produkt.AusgabeKundendaten().useCount("NC-1001", "de-DE"), 1u);
        EXPECT_EQ(produkt.AusgabeKundendaten().useCount(c.kennung, "de-DE"),
                  std::string_view(c.kennung) == "NC-1001" ? 1u : 0u);
    }
}

TEST(CurrentProduct, AnAddressThatCannotBeReadLeavesNoneOfThePreviousDelivery)
{
    CurrentProduct produkt;
    ASSERT_TRUE(produkt.SetDelivery(sampleDelivery()).ok());
    ASSERT_FALSE(produkt.AnschriftDatensatz().AnschriftDaten().Kurzname.empty());

    const auto leer = std::filesystem::temp_directory_path() /
                      ("taviro-aktuelles-produkt-leer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(leer);
    const core::Status status = produkt.SetDelivery(leer);
    std::filesystem::remove_all(leer);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find("Bereich.cds"), std::string::npos) << status.error();
    EXPECT_TRUE(produkt.AnschriftDatensatz().AnschriftDaten().Kurzname.empty());
}

} // namespace
} // namespace desktop
