#include "sds/abschnitt1/tests/Abschnitt1Blatt.h"

#include "core/ILocaleRes.h"
#include "sds/tests/FirstChapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitt1Sheet;
using test::Abschnitt1Test;

// The chapter text as the band shows it: the engine numbers a "##" chapter.
TEST_F(Abschnitt1Test, ChapterStyleFollowsFormatMainCountryEditDateAndMagic)
{
    struct Fall {
        char typ;
        const char* land;
        year_month_day bearbeitet;
        const char* magic;
        int kapitel;
        const char* nummer;
        int section;
    };
    constexpr year_month_day kNeu = 2026y / October / 15d;
    const Fall faelle[] = {
        {'2', "DE", kNeu, "", 1017, "1.1 ", 830},
        {'u', "RU", kNeu, "", 1017, "1.1 ", 830},
        {'U', "UA", kNeu, "", 1241, "1.1 ", 830},
        {'G', "JP", kNeu, "", 1011, "", 830},
        {'G', "AR", kNeu, "", 1017, "", 830},
        {'G', "AU", 2023y / July / 14d, "", 1015, "", 830},
        {'G', "AU", 2023y / July / 15d, "", 583, "", 830},
        {'G', "AU", 2023y / July / 14d, "a", 583, "", 830},
        {'G', "ZA", 2023y / November / 30d, "", 1015, "", 830},
        {'G', "ZA", 2023y / November / 30d, "z", 1313, "", 830},
        {'G', "ZA", 2023y / December / 1d, "", 1313, "", 830},
        {'G', "NZ", 2024y / May / 31d, "N", 583, "", 830},
        {'G', "DE", kNeu, "azN", 1015, "", 830},
        {'a', "DE", kNeu, "", 1172, "", 830},
        {'C', "CA", kNeu, "", 1172, "", 830},
        {'e', "AR", kNeu, "", 1017, "", 838},
        {'M', "MX", kNeu, "", 1017, "", 830},
        {'A', "US", kNeu, "", 1172, "", 830},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.typ) + " " + f.land + " " + f.magic + " " +
                     std::to_string(static_cast<int>(f.bearbeitet.year())) + "-" +
                     std::to_string(static_cast<unsigned>(f.bearbeitet.month())) + "-" +
                     std::to_string(static_cast<unsigned>(f.bearbeitet.day())));
        setzeOption("Magic", f.magic);
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().IsoLaender = {f.land};
        daten->KundenDaten().IsoLaenderKurz = {f.land};
        setzeBearbeitet(*daten, f.bearbeitet);
        Abschnitt1Sheet blatt(&u.e.settings, test::klasseFuer(f.typ));
        const auto zeilen = abschnitt1(blatt, daten);

        ASSERT_TRUE(blatt.LadeFehler().empty()) << blatt.LadeFehler();
        ASSERT_NE(blatt.DruckLocale(), nullptr);
        const core::ILocaleRes& locale = *blatt.DruckLocale();
        ASSERT_EQ(kapitel.size(), 1u);
        EXPECT_EQ(kapitel.front(), alsErstesKapitel(std::string(locale.LoadString(f.kapitel))));
        ASSERT_FALSE(abschnitte.empty());
        EXPECT_EQ(abschnitte.front(), f.nummer + std::string(locale.LoadString(f.section)));
    }
}

TEST_F(Abschnitt1Test, SubsectionHeadingsFollowTheFormat)
{
    struct Fall {
        char typ;
        std::vector<std::string> abschnitte; // after the product identifier
        bool notrufAlsLabel;
    };
    const auto adresse = anschrift("NORDHALDE");
    const std::string verwendung =
        "Relevant identified uses of the substance or mixture and uses advised against";
    const std::string lieferant = "Details of the supplier of the safety data sheet";
    const Fall faelle[] = {
        {'2', {"1.2 " + verwendung, "1.3 " + lieferant, "1.4 Emergency telephone number"}, false},
        {'G', {verwendung, lieferant, "Emergency telephone number"}, false},
        {'a', {verwendung, lieferant, "Emergency telephone number"}, false},
        {'u', {"Information about the responsible person"}, true},
        {'e',
         {verwendung, "Company/undertaking identification", "Emergency telephone number"},
         false},
        {'K', {verwendung, "c) " + lieferant, "Emergency telephone number"}, false},
        {'T',
         {verwendung,
          "Names, addresses, and phone numbers of the manufacturer, importer or supplier",
          "Emergency telephone number"},
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.typ));
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().Notfallauskunft = "Emergency telephone (24 h): +49 69 90009-111";
        Abschnitt1Sheet blatt(&u.e.settings, test::klasseFuer(f.typ));
        const auto zeilen = abschnitt1(blatt, daten, adresse.get());
        ASSERT_TRUE(blatt.LadeFehler().empty()) << blatt.LadeFehler();
        ASSERT_FALSE(abschnitte.empty());
        // The order tables place the subsections; this test is about their wording.
        EXPECT_THAT(std::vector<std::string>(abschnitte.begin() + 1, abschnitte.end()),
                    ::testing::UnorderedElementsAreArray(f.abschnitte));
        if (!f.notrufAlsLabel)
            continue;
        // Format 'u' words the emergency number in the label of the number.
        const auto label = test::finde(zeilen, "Emergency telephone number");
        const auto nummer = test::finde(zeilen, daten->KundenDaten().Notfallauskunft);
        ASSERT_TRUE(label && nummer);
        EXPECT_LE(label->y, nummer->y);
        EXPECT_LT(label->x, nummer->x);
    }
}

} // namespace
} // namespace sds
