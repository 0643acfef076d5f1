#include "sds/abschnitt6/Freisetzung.h"

#include "sds/abschnitt6/KapitelNachTor.h"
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

const std::vector<TSdbPar> kAbschnitt6{
    TSdbPar::spPersonenmass, TSdbPar::spUmweltmass, TSdbPar::spReinigung,
    TSdbPar::spFreisetzung, TSdbPar::spVerweis813,
};

TEST_F(Abschnitte4bis8, ChapterByArgentinaGatesAndFormat)
{
    constexpr KapitelNachTor kPhrasen{.ar = 1, .au = 2, .za = 3, .nz = 4, .ca = 5, .sonst = 6};
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        year_month_day bearbeitet;
        int phrase;
    };
    const Fall faelle[] = {
        {"argentina", 'e', "AR", 2020y / May / 1d, 1},
        {"au from the gate", 'G', "AU", 2023y / July / 15d, 2},
        {"au before the gate", 'G', "AU", 2023y / July / 14d, 6},
        {"za from the gate", 'S', "ZA", 2023y / December / 1d, 3},
        {"nz from the gate", 'G', "NZ", 2024y / June / 1d, 4},
        {"canada", 'C', "CA", 2020y / May / 1d, 5},
        {"au gate before the format rule", 'a', "AU", 2024y / May / 1d, 2},
        {"ghs", 'G', "DE", 2025y / May / 1d, 6},
        {"no countries", 'G', "", 2025y / May / 1d, 6},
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
        EXPECT_EQ(kapitelNachTor(blatt, kPhrasen), f.phrase);
    }
}

TEST_F(Abschnitte4bis8, AccidentalReleaseUnderSectionsOrLabelsByFormat)
{
    const auto ghs = druckeKinds(kAbschnitt6, datensatz("NC-1002", "en-GB",
                                                        [](productdata::TKundenStammdaten& d) {
                                                            d.SdbTyp = 'G';
                                                            d.FreisetzungPerson = "Wear PPE.";
                                                            d.FreisetzungUmwelt = "Keep out of drains.";
                                                            d.FreisetzungReinigung = "Use lime.";
                                                        }));
    EXPECT_TRUE(inFolge(ghs, {"6. Accidental release measures",
                              "Personal precautions, protective equipment and emergency procedures",
                              "Wear PPE.", "Environmental precautions", "Keep out of drains.",
                              "Methods and material for containment and cleaning up", "Use lime."}));
    EXPECT_FALSE(hat(ghs, "Personal precautions:"));

    const auto usa = druckeKinds(kAbschnitt6, datensatz("NC-1002", "en-GB",
                                                        [](productdata::TKundenStammdaten& d) {
                                                            d.SdbTyp = 'A';
                                                            d.FreisetzungPerson = "Wear PPE.";
                                                            d.FreisetzungVerschuetten.clear();
                                                            d.FreisetzungReinigung = "Use lime.";
                                                        }));
    EXPECT_TRUE(inFolge(usa, {"1. Accidental release measures", "Personal precautions:",
                              "Wear PPE.", "Environmental measures:", "Methods for cleaning up:",
                              "Use lime."}));
}

TEST_F(Abschnitte4bis8, FurtherReleaseInformationTakesTheLabelWhenTechnicalMeasuresAreEmpty)
{
    const auto texte = druckeKinds({TSdbPar::spFreisetzung},
                                   datensatz("NC-1002", "en-GB",
                                             [](productdata::TKundenStammdaten& d) {
                                                 d.FreisetzungTechnik.clear();
                                                 d.FreisetzungSonst = "Ventilate the area.";
                                             }));
    EXPECT_TRUE(inFolge(texte, {"Additional information:", "Ventilate the area."}));
}

} // namespace
} // namespace sds
