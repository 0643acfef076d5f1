#include "sds/abschnitt7/Handhabung.h"

#include "sds/abschnitt8/tests/Abschnitt8Blatt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sds {
namespace {

using test::Abschnitte4bis8;
using test::hat;
using test::inFolge;

TEST_F(Abschnitte4bis8, StorageHeadingByFormatAndMainCountry)
{
    struct Fall {
        char sdbTyp;
        const char* laender;
        const char* praefix;
        int phrase;
    };
    for (const Fall& f : {Fall{'2', "DE", "7.2 ", 425}, Fall{'u', "RU", "", 659},
                          Fall{'G', "AU", "", 425}, Fall{'a', "US", "", 425},
                          Fall{'G', "DE", "", 1079}, Fall{'G', "", "", 1079}}) {
        SCOPED_TRACE(std::string(1, f.sdbTyp) + " " + f.laender);
        TSdbOutput blatt(&u.e.settings);
        blatt.SetDatenAnschrift(datensatz("NC-1001", "en-GB",
                                          [&](productdata::TKundenStammdaten& d) {
                                              d.SdbTyp = f.sdbTyp;
                                              test::laender(d, f.laender);
                                          }),
                                nullptr);
        EXPECT_EQ(behaelterSection(blatt), f.praefix + blatt.Phrase(f.phrase));
    }
}

TEST_F(Abschnitte4bis8, GermanStorageClassOnlyOnEuStyleSheetsForGermany)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        const char* magic;
        const char* text;
        const char* erwartet; // nullptr: no storage class line
    };
    const Fall faelle[] = {
        {"class and text", '2', "DE,EU;AT", "", "Entzündbare Flüssigkeiten", "3 = Entzündbare Flüssigkeiten"},
        {"class alone", '2', "DE,EU;AT", "", "", "3"},
        {"letter L", '2', "DE,EU;AT", "L", "", nullptr},
        {"germany only secondary", '2', "FR,EU;DE", "", "", nullptr},
        {"ghs", 'G', "DE", "", "", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        option("Magic", f.magic);
        const auto texte = druckeKinds({TSdbPar::spLgk},
                                       datensatz("NC-1001", "de-DE",
                                                 [&](productdata::TKundenStammdaten& d) {
                                                     d.SdbTyp = f.sdbTyp;
                                                     test::laender(d, f.laender);
                                                     d.LagerklasseText = f.text;
                                                 }));
        EXPECT_EQ(hat(texte, "Lagerklasse:"), f.erwartet != nullptr);
        if (f.erwartet != nullptr) {
            EXPECT_TRUE(inFolge(texte, {"Lagerklasse:", f.erwartet}));
        }
    }
}

TEST_F(Abschnitte4bis8, HandlingAndDustExplosionLines)
{
    const auto texte = druckeKinds({TSdbPar::spUmgang, TSdbPar::spExschutz, TSdbPar::spStaubex,
                                    TSdbPar::spZusammenlagerung, TSdbPar::spSonstLager},
                                   datensatz("NC-1001", "en-GB",
                                             [](productdata::TKundenStammdaten& d) {
                                                 d.SdbTyp = 'G';
                                                 d.Arbeitshygiene = "Avoid vapours.";
                                                 d.StaubexKlasse = "1";
                                                 d.StaubexText = "Fine dust.";
                                                 d.LagerZusammen = "Not with oxidisers.";
                                                 d.LagerSonst = "Keep dry.";
                                                 d.VerwendungBestimmte = "Solvent.";
                                             }));
    EXPECT_TRUE(inFolge(texte, {"7. Handling and storage", "Precautions for safe handling",
                                "Advices on safe handling:", "Avoid vapours.",
                                "Dust explosion risk:", "Class St 1", "Fine dust.",
                                "Hints on joint storage:", "Not with oxidisers.",
                                "Further details:", "Keep dry.", "Specific use(s)", "Solvent."}));
}

} // namespace
} // namespace sds
