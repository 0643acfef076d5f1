#include "sds/abschnitt8/Expositionsbegrenzung.h"

#include "sds/abschnitt8/tests/Abschnitt8Blatt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitte4bis8;
using test::hat;
using test::inFolge;

const std::vector<TSdbPar> kSchutz{
    TSdbPar::spExposition,    TSdbPar::spSchutzAtem, TSdbPar::spSchutzHand,
    TSdbPar::spSchutzAugen,   TSdbPar::spSchutzKoerper, TSdbPar::spSchutzAllg,
    TSdbPar::spExpositionVerbraucher, TSdbPar::spExpositionUmwelt,
};

TEST_F(Abschnitte4bis8, ExposureControlsHeadingByMainCountryFormatAndGate)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        year_month_day bearbeitet;
        const char* praefix;
        int phrase;
    };
    const Fall faelle[] = {
        {"eu 2015", '5', "DE", 2024y / May / 1d, "8.2 ", 1090},
        {"turkish main country in any format", 'G', "TR", 2024y / May / 1d, "8.2 ", 1091},
        {"ukraine", 'U', "UA", 2024y / May / 1d, "8.2 ", 1091},
        {"russia 2025", 'u', "RU", 2024y / May / 1d, "", 662},
        {"ghs au before", 'G', "AU", 2023y / July / 14d, "", 1108},
        {"ghs au on the day", 'G', "AU", 2023y / July / 15d, "", 1107},
        {"singapore", 'S', "SG", 2024y / May / 1d, "", 1107},
        {"mexico", 'M', "MX", 2024y / May / 1d, "", 1091},
        {"usa 2024", 'a', "US", 2024y / May / 1d, "", 1108},
        {"ghs", 'G', "DE", 2024y / May / 1d, "", 1090},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSdbOutput blatt(&u.e.settings);
        blatt.SetDatenAnschrift(datensatz("NC-1001", "en-GB",
                                          [&](productdata::TKundenStammdaten& d) {
                                              d.SdbTyp = f.sdbTyp;
                                              test::laender(d, f.laender);
                                              test::bearbeitetAm(d, f.bearbeitet);
                                          }),
                                nullptr);
        EXPECT_EQ(expositionSection(blatt), f.praefix + blatt.Phrase(f.phrase));
    }
}

TEST_F(Abschnitte4bis8, StorageSectionIsReferredToOnlyWhenTheSheetHasOne)
{
    struct Fall {
        const char* name;
        const char* laender; // "DE": kind 72 heads "Storage"; "AU": the numbered-less 425
        bool technik;
        const char* verweis;
    };
    const Fall faelle[] = {
        {"storage with controls", "DE", true, "See also information in chapter 7, section storage."},
        {"storage without controls", "DE", false, "See information in chapter 7, section storage."},
        {"no storage heading", "AU", true, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto texte = druckeKinds({TSdbPar::spBehaelter, TSdbPar::spExposition},
                                       datensatz("NC-1001", "en-GB",
                                                 [&](productdata::TKundenStammdaten& d) {
                                                     d.SdbTyp = 'G';
                                                     test::laender(d, f.laender);
                                                     if (!f.technik)
                                                         d.TechnikExpositionsbegr.clear();
                                                 }));
        for (const char* verweis : {"See also information in chapter 7, section storage.",
                                    "See information in chapter 7, section storage."})
            EXPECT_EQ(hat(texte, verweis), f.verweis != nullptr && std::string(verweis) == f.verweis);
        if (f.verweis != nullptr && f.technik) {
            EXPECT_TRUE(inFolge(texte, {"Ensure good room ventilation and local exhaust ventilation.", f.verweis}));
        }
    }
}

TEST_F(Abschnitte4bis8, ProtectiveEquipmentLabelsOfAmericanAndOtherFormats)
{
    const auto eu = druckeKinds(kSchutz, datensatz("NC-1001", "en-GB"));
    EXPECT_TRUE(inFolge(eu, {"8.2 Exposure controls", "Ensure good room ventilation and local exhaust ventilation.",
                             "Personal protection equipment", "Occupational exposure controls",
                             "Respiratory protection:",
                             "Hand protection:", "Eye protection:", "Body protection:",
                             "General protection and hygiene measures:"}));
    const auto usa = druckeKinds(kSchutz, datensatz("NC-1001", "en-US"));
    EXPECT_FALSE(hat(usa, "Hand protection:"));
    EXPECT_FALSE(hat(usa, "Occupational exposure controls"));
    EXPECT_TRUE(inFolge(usa, {"Personal protection equipment", "Eye/face protection:",
                              "Tightly fitting chemical splash goggles (ANSI/ISEA Z87.1).",
                              "Skin protection:"}));
}

TEST_F(Abschnitte4bis8, ConsumerAndEnvironmentalControlsStandUnderTheirSubsections)
{
    const auto texte = druckeKinds(kSchutz, datensatz("NC-1001", "en-GB",
                                                      [](productdata::TKundenStammdaten& d) {
                                                          d.SchutzAllgHinweis = "Skin protection plan applies.";
                                                          d.ExpoVerweisVerbraucher.clear();
                                                          d.VerbraucherExpositionsbegr = "Not intended for consumers.";
                                                          d.ExpoVerweisUmwelt = "See exposure scenario 1.";
                                                          d.UmweltExpositionsbegr = "Do not discharge into drains.";
                                                      }));
    EXPECT_TRUE(inFolge(texte, {"General protection and hygiene measures:",
                                "Skin protection plan applies.", "Consumer exposure controls",
                                "Not intended for consumers.", "Environmental exposure controls",
                                "See exposure scenario 1.", "Do not discharge into drains."}));
}

} // namespace
} // namespace sds
