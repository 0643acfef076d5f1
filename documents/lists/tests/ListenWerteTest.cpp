#include "documents/lists/Kommatext.h"
#include "documents/lists/MengeFormatieren.h"
#include "documents/lists/TLaborlisteOutput.h"
#include "documents/lists/NameList.h"

#include "core/Logging.h"
#include "core/StreamLogging.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace documents {
namespace {

TEST(MengeFormatieren, TotalsTurnIntoAReadableUnit)
{
    struct Fall {
        const char* einheit;
        double menge;
        char trenner;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"g", 1500, '.', "1.5 kg"},
        {"g", 1500, ',', "1,5 kg"},
        {"g", 2000000, '.', "2 t"},
        {"g", 2345678, ',', "2,35 t"},
        {"g", 999, '.', "999 g"},
        {"g", 1005, '.', "1 kg"},    // 100.5 hundredths: the even neighbour
        {"g", 1015, '.', "1.02 kg"}, // 101.5 hundredths: the even neighbour
        {"ml", 1500, '.', "1.5 l"},
        {"ml", 250, ',', "250 ml"},
        {"cm\xC2\xB3", 1000000, '.', "1 m\xC2\xB3"},
        {"ccm", 2500000, ',', "2,5 m\xC2\xB3"},
        {"cc", 999999, '.', "999999 cc"},
        {"G", 5000, '.', "5000 G"},
        {"kg", 12.5, ',', "12,5 kg"},
        {"St", 0, '.', "0 St"},
        {"", 12.5, ',', "12,5"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(MengeFormatieren(f.einheit, f.menge, f.trenner), f.erwartet)
            << f.menge << " " << f.einheit;
}

// Number, unit and the multiplication sign between blanks, however the unit was typed.
TEST(StockText, WritesEveryPlacesStockOneWay)
{
    struct Fall {
        double anzahl;
        double groesse;
        const char* einheit;
        char trenner;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {4, 2.5, "l", ',', "4 \u00D7 2,5 l"},
        {3, 1, " l ", '.', "3 \u00D7 1 l"},
        {3, 1, "", '.', "3 \u00D7 1"},
        {2, 500, "kg  net", ',', "2 \u00D7 500 kg net"},
        {6, 500, "ml\t", ',', "6 \u00D7 500 ml"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(stockText(f.anzahl, f.groesse, f.einheit, f.trenner), f.erwartet) << f.erwartet;
    EXPECT_EQ(stockUnit("  kg \t net "), "kg net");
}

TEST(EinstufungsTeile, SplitAtASemicolonAndTwoBlanksOnly)
{
    using ::testing::ElementsAre;
    EXPECT_THAT(EinstufungsTeile("Flam. Liq. 2, H225;  Eye Irrit. 2, H319."),
                ElementsAre("Flam. Liq. 2, H225", "Eye Irrit. 2, H319"));
    EXPECT_THAT(EinstufungsTeile("A; B"), ElementsAre("A; B"));
    EXPECT_THAT(EinstufungsTeile("  Met. Corr. 1, H290.  "), ElementsAre("Met. Corr. 1, H290"));
    EXPECT_THAT(EinstufungsTeile(" . "), ElementsAre());
    EXPECT_THAT(EinstufungsTeile(""), ElementsAre());
}

TEST(Kommatext, PlacesTravelInDoubleQuotes)
{
    using ::testing::ElementsAre;
    EXPECT_EQ(KommatextSchreiben({"A", "B"}), "\"A\",\"B\"");
    EXPECT_EQ(KommatextSchreiben({"Lager \"Nord\", Halle 2"}), "\"Lager \"\"Nord\"\", Halle 2\"");
    EXPECT_THAT(KommatextLesen("\"A\",\"B\""), ElementsAre("A", "B"));
    EXPECT_THAT(KommatextLesen(" Labor 2.14 , Abfüllung,,"), ElementsAre("Labor 2.14", "Abfüllung"));
    const std::vector<std::string> plaetze{"Säureschrank", "Lager \"Nord\", Halle 2", "x"};
    EXPECT_EQ(KommatextLesen(KommatextSchreiben(plaetze)), plaetze);
}

TEST(ListenLink, ASeparatorInsideAPartGivesNoLinkAndIsLogged)
{
    EXPECT_EQ(listenLink("NC-1001", "en-GB", "JJNJN"),
              "\xC2\xA7" "NC-1001" "\xC2\xA7" "en-GB" "\xC2\xA7" "JJNJN");
    std::ostringstream log;
    core::Logging().set(std::make_shared<core::StreamLogging>(log, core::TMeldungsart::maVerbose));
    EXPECT_EQ(listenLink("NC\xC2\xA7" "1001", "en-GB", "JJNJN"), "");
    EXPECT_EQ(listenLink("NC-1001", "en-GB", "J\xC2\xA7J"), "");
    core::Logging().reset();
    EXPECT_THAT(log.str(), ::testing::HasSubstr("NC\xC2\xA7" "1001"));
}

} // namespace
} // namespace documents
