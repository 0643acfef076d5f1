#include "sds/abschnitt2/KennzGefbestimmend.h"
#include "sds/abschnitt2/tests/Abschnitt2Blatt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitt2Blatt;

// A chapter case: the sheet's format, main country, edit date and Magic letters, and the
// chapter phrases that sections 2 and 15 open with (0: the kind sets no chapter).
struct Abschnitt2Fall {
    char typ;
    const char* land;
    year_month_day bearbeitet;
    const char* magic;
    int abschnitt2;
    int abschnitt15;
};

constexpr year_month_day kAlt = 2020y / January / 10d;

constexpr Abschnitt2Fall kKapitelFaelle[] = {
    {'2', "DE", kAlt, "", 1048, 1023},
    {'0', "DE", kAlt, "", 1048, 1023},
    {'g', "GB", kAlt, "", 1048, 1023},
    {'U', "UA", kAlt, "", 1048, 1247},
    {'V', "AR", kAlt, "", 1050, 1023},
    {'V', "DE", kAlt, "", 1050, 989},
    {'M', "US", kAlt, "", 1025, 1023},
    {'G', "AR", kAlt, "", 1025, 1023},
    {'A', "AR", kAlt, "", 1025, 0},
    {'G', "ZA", 2023y / December / 1d, "", 1321, 1319},
    {'G', "ZA", 2023y / November / 30d, "", 1048, 989},
    {'G', "ZA", 2023y / November / 30d, "z", 1321, 1319},
    {'G', "AU", 2023y / July / 15d, "", 591, 589},
    {'G', "AU", 2023y / July / 14d, "a", 591, 589},
    {'G', "NZ", 2024y / June / 1d, "", 591, 589},
    {'G', "NZ", 2024y / May / 31d, "N", 591, 589},
    {'C', "CL", kAlt, "", 591, 589},
    {'a', "US", kAlt, "", 591, 589},
    {'K', "KR", kAlt, "", 1048, 989},
    {'Z', "CN", kAlt, "", 1048, 0},
    {'A', "US", kAlt, "", 1048, 0},
};

// The engine numbers chapters that begin with "##"; the rest of the text stays.
void erwarteKapitel(const std::string& ist, const std::string& phrase)
{
    if (phrase.starts_with("##")) {
        EXPECT_TRUE(ist.ends_with(phrase.substr(2))) << ist;
        EXPECT_FALSE(ist.starts_with("##")) << ist;
    } else {
        EXPECT_EQ(ist, phrase);
    }
}

TEST_F(Abschnitt2Blatt, ChaptersOfSectionsTwoAndFifteenFollowFormatCountryDateAndMagic)
{
    for (const Abschnitt2Fall& f : kKapitelFaelle) {
        SCOPED_TRACE(std::string(1, f.typ) + " " + f.land + " " + f.magic);
        option("Magic", f.magic);
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().IsoLaender = {f.land};
        daten->KundenDaten().IsoLaenderKurz = {f.land};
        setzeBearbeitet(*daten, f.bearbeitet);

        TSdbOutput zwei(&u.e.settings);
        druckeArten(zwei, daten, {TSdbPar::spEinstufungGhs});
        ASSERT_EQ(kapitel.size(), 1u);
        erwarteKapitel(kapitel.front(), zwei.Phrase(f.abschnitt2));

        // The sheet stays bound to the record and the options after its print pass.
        const std::string fuenfzehn = abschnitt15Kapitel(zwei);
        if (f.abschnitt15 == 0)
            EXPECT_EQ(fuenfzehn, "");
        else
            EXPECT_EQ(fuenfzehn, zwei.Phrase(f.abschnitt15));
    }
}

TEST_F(Abschnitt2Blatt, ClassificationHeadingFollowsTheFormat)
{
    struct Fall {
        char typ;
        const char* abschnitt;
    };
    for (const Fall& f : {Fall{'2', "Classification of the substance or mixture"},
                          Fall{'K', "a) Classification of the substance or mixture"}}) {
        SCOPED_TRACE(f.typ);
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        TSdbOutput blatt(&u.e.settings);
        druckeArten(blatt, daten, {TSdbPar::spEinstufungGhs});
        ASSERT_EQ(abschnitte.size(), 1u);
        EXPECT_EQ(abschnitte.front(), f.abschnitt);
    }
}

TEST_F(Abschnitt2Blatt, JapaneseSheetPrintsThePdsclClassInRed)
{
    struct Fall {
        const char* land;
        char klasse;
        bool gedruckt;
    };
    for (const Fall& f : {Fall{"JP", 'D', true}, Fall{"DE", 'D', false}, Fall{"JP", '\0', false}}) {
        SCOPED_TRACE(f.land);
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = 'G';
        daten->KundenDaten().IsoLaender = {f.land};
        daten->KundenDaten().IsoLaenderKurz = {f.land};
        daten->KundenDaten().JpPdscl = f.klasse;
        TSdbOutput blatt(&u.e.settings);
        const auto texte = druckeArten(blatt, daten, {TSdbPar::spEinstufungGhs});
        EXPECT_EQ(enthaelt(texte, "PDSCL"), f.gedruckt);
        const std::string klasse = blatt.JpPdsclText();
        if (!f.gedruckt)
            continue;
        const auto* text = finde(texte, klasse);
        ASSERT_NE(text, nullptr) << klasse;
        EXPECT_EQ(text->x, u.e.out.Tabs().tab50);
        EXPECT_EQ(zeileVor(klasse), "textcolor #ff0000");
    }
}

TEST_F(Abschnitt2Blatt, RecordWithoutCountriesGetsThePlaceholderChapterAndALogEntry)
{
    auto daten = kopie("NC-1001", "en-GB");
    daten->KundenDaten().IsoLaender.clear();
    daten->KundenDaten().IsoLaenderKurz.clear();
    TSdbOutput blatt(&u.e.settings);
    druckeArten(blatt, daten, {TSdbPar::spEinstufungGhs});
    ASSERT_EQ(kapitel.size(), 1u);
    EXPECT_EQ(kapitel.front(), "??9??");
    EXPECT_NE(log().find("IsoLaender sind leer! Abschnitts-Überschrift in Abschnitt 2 falsch."),
              std::string::npos);
}

} // namespace
} // namespace sds
