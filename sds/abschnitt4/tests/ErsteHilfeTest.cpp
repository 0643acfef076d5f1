/*
 * Tests section 4. The first test covers the head that abschnitt4Kopf returns for each format,
 * main country, editing date and Magic letter. Further tests print every first-aid route under its
 * label in order, and check that an empty route drops its label. The last test checks that in the
 * Russian 2025 order chapters 4 and 5 each open once, where their first kind stands.
 */
#include "sds/abschnitt4/ErsteHilfe.h"

#include "sds/abschnitt8/tests/Abschnitt8Blatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitte4bis8;
using test::hat;
using test::inFolge;

// The seven section 4 kinds in their usual order, printed together by druckeKinds.
const std::vector<TSdbPar> kAbschnitt4{
    TSdbPar::spEHAllgemein, TSdbPar::spEHEinatmen, TSdbPar::spEHHaut,
    TSdbPar::spEHAugen,     TSdbPar::spEHSchluck,  TSdbPar::spEHSymptome,
    TSdbPar::spEHArzt,
};

TEST_F(Abschnitte4bis8, ChapterFourOpensByFormatAndCountryGate)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        year_month_day bearbeitet;
        const char* magic;
        Abschnitt4Kopf kopf;
    };
    // The cases expect the AU gate to open on 2023-07-15, or at any date with Magic "a". The ZA
    // gate opens on 2023-12-01. A case with Magic "aN" but no countries still gets 1062 and no
    // section.
    const Fall faelle[] = {
        {"eu 2020", '2', "DE", 2024y / May / 1d, "", {1027, 440, true}},
        {"ukraine", 'U', "UA", 2024y / May / 1d, "", {1251, 440, true}},
        {"mexico", 'M', "MX", 2024y / May / 1d, "", {1027, 440, false}},
        {"ghs au the day before", 'G', "AU", 2023y / July / 14d, "", {1062, 440, false}},
        {"ghs au on the day", 'G', "AU", 2023y / July / 15d, "", {593, 440, false}},
        {"ghs au by letter", 'G', "AU", 2020y / January / 1d, "a", {593, 440, false}},
        {"ghs za before falls through", 'G', "ZA", 2023y / November / 30d, "", {1062, 0, false}},
        {"ghs za on the day", 'G', "ZA", 2023y / December / 1d, "", {1323, 0, false}},
        {"ghs nz on the day", 'G', "NZ", 2024y / June / 1d, "", {593, 0, false}},
        {"ghs japan", 'G', "JP", 2024y / May / 1d, "", {1062, 440, false}},
        {"ghs japan and indonesia give one heading", 'G', "JP,ID;", 2024y / May / 1d, "", {1062, 440, false}},
        {"usa 2024", 'a', "US", 2024y / May / 1d, "", {593, 0, false}},
        {"brazil", 'B', "BR", 2024y / May / 1d, "", {1055, 0, false}},
        {"taiwan", 'T', "TW", 2024y / May / 1d, "", {1062, 440, false}},
        {"usa", 'A', "US", 2024y / May / 1d, "", {1055, 0, false}},
        {"china", 'Z', "CN", 2024y / May / 1d, "", {1055, 0, false}},
        {"no countries", 'G', "", 2025y / May / 1d, "aN", {1062, 0, false}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case sets Magic, an empty string included, so no letter carries over from the case
        // before.
        option("Magic", f.magic);
        // No printing happens here. abschnitt4Kopf only needs the data set attached so it can read
        // the format, countries and date.
        TSdbOutput blatt(&u.e.settings);
        blatt.SetDatenAnschrift(datensatz("NC-1001", "en-GB",
                                          [&](productdata::TKundenStammdaten& d) {
                                              d.SdbTyp = f.sdbTyp;
                                              test::laender(d, f.laender);
                                              test::bearbeitetAm(d, f.bearbeitet);
                                          }),
                                nullptr);
        const Abschnitt4Kopf kopf = abschnitt4Kopf(blatt);
        EXPECT_EQ(kopf.kapitel, f.kopf.kapitel);
        EXPECT_EQ(kopf.abschnitt, f.kopf.abschnitt);
        EXPECT_EQ(kopf.nummeriert, f.kopf.nummeriert);
    }
}

TEST_F(Abschnitte4bis8, FirstAidOfSulphuricAcidPrintsEveryRouteUnderItsLabel)
{
    // Sulphuric acid (NC-1002) has text for every route, so each label must appear.
    const auto texte = druckeKinds(kAbschnitt4, datensatz("NC-1002", "en-GB"));
    EXPECT_TRUE(inFolge(texte, {"4.1 Description of first aid measures", "General information:",
                                "In case of inhalation:", "Following skin contact:",
                                "After eye contact:", "After swallowing:",
                                "Most important symptoms and effects, both acute and delayed",
                                // The base format's heading; the EU classes number it "4.3".
                                "Indication of any immediate medical attention and special "
                                "treatment needed"}));
}

TEST_F(Abschnitte4bis8, EmptyRouteLeavesItsLabelToTheNextText)
{
    // Without a text of its own the label of inhalation would go with the skin text; the next
    // label replaces it first, so no label stands twice and none stands alone.
    const auto texte = druckeKinds(kAbschnitt4, datensatz("NC-1002", "en-GB",
                                                          [](productdata::TKundenStammdaten& d) {
                                                              d.ErsteHilfeEinatmen.clear();
                                                          }));
    // Only the inhalation label is missing. The general and skin labels must still follow one
    // another.
    EXPECT_FALSE(hat(texte, "In case of inhalation:"));
    EXPECT_TRUE(inFolge(texte, {"General information:", "Following skin contact:"}));
}

TEST_F(Abschnitte4bis8, EachChapterOpensOnceWhereItsSectionStartsInTheOrder)
{
    // The Russian 2025 order leads section 4 with the symptoms and section 5 with the flash
    // point, ahead of the kinds that open those chapters in other formats.
    const auto daten = datensatz("NC-1001", "en-GB", [](productdata::TKundenStammdaten& d) {
        d.SdbTyp = 'u';
        test::laender(d, "RU");
    });
    auto blatt = blattFuer('u');
    const auto texte = test::nurTexte(drucke(*blatt, daten));
    // All 16 chapters are expected to open, so a chapter opened twice or skipped would show in the
    // counts below.
    EXPECT_EQ(kapitel.size(), 16u);
    const std::string kapitel4 = "4 " + phrase(643);
    const std::string kapitel5 = "5 " + phrase(646);
    EXPECT_EQ(std::count(kapitel.begin(), kapitel.end(), kapitel4), 1);
    EXPECT_EQ(std::count(kapitel.begin(), kapitel.end(), kapitel5), 1);
    EXPECT_TRUE(inFolge(kapitel, {kapitel4, kapitel5}));
    // The symptom phrases 644 and 645 come before the general advice, and the flash point before
    // phrase 650, because the Russian 2025 order puts these kinds first.
    EXPECT_TRUE(inFolge(texte, {phrase(644), phrase(645), "General information:",
                                "Flash point/flash point range:", phrase(650)}));
}

} // namespace
} // namespace sds
