#include "documents/points/TPunkte.h"

#include "core/TDatenKonverter.h"
#include "core/TLocaleRes.h"
#include "documents/points/ListNameRows.h"
#include "documents/points/Mengentext.h"
#include "documents/points/PointsRules.h"
#include "documents/points/PointsText.h"
#include "documents/points/tests/Ungrouped.h"
#include "layout/tests/BlattTestSupport.h"
#include "platform/dataset/Table.h"
#include "platform/dataset/Value.h"
#include "productdata/TStammdatenKundenModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace documents {
namespace {

using layout::test::kLieferung;

// The transport category whose factor is `faktor` ("0" for the 1000 of data that are never
// exempted); empty for the -2 of data without transport data.
std::string kategorieVon(std::int32_t faktor)
{
    for (const std::string_view kategorie : {"0", "1", "2", "3", "4"}) {
        const CategoryRule* rule = findCategoryRule(kategorie);
        if (rule->exemptable ? rule->factor == faktor : faktor >= kNeverExempt)
            return std::string(kategorie);
    }
    return {};
}

// A row of dangerous goods with these factors and the categories that fix them.
TPunkteRecord zeile(std::string kennung, std::int32_t adr, std::int32_t rid, double menge)
{
    TPunkteRecord z;
    z.Kennung = std::move(kennung);
    z.UnNummer = "UN 1090";
    z.KategorieADR = kategorieVon(adr);
    z.KategorieRID = kategorieVon(rid);
    z.PunkteADR = adr;
    z.PunkteRID = rid;
    z.Menge = menge;
    return z;
}

// A product that is no dangerous good: no UN number, no category, no factor.
TPunkteRecord keinGefahrgut(std::string kennung, double menge)
{
    TPunkteRecord z = zeile(std::move(kennung), 0, 0, menge);
    z.UnNummer.clear();
    z.KategorieADR.clear();
    z.KategorieRID.clear();
    return z;
}

TEST(TPunkteRecord, RowPointsAreExactAndNeverRoundedToWholePoints)
{
    struct Case {
        double menge;
        std::int32_t faktor;
        MicroPoints punkte;
    };
    constexpr Case kCases[] = {
        {333.5, 3, 1'000'500'000}, {2.5, 1, 2'500'000},   {0.1, 3, 300'000},
        {333.3333, 3, 999'999'900}, {12.25, 50, 612'500'000}, {100, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.menge) + " x " + std::to_string(c.faktor));
        const auto summe = zeile("NC-1001", c.faktor, c.faktor, c.menge).Summe(true);
        ASSERT_TRUE(summe) << summe.error();
        EXPECT_EQ(*summe, c.punkte);
    }
    for (const double menge : {1e12, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        const auto summe = zeile("NC-1001", 50, 50, menge).Summe(true);
        ASSERT_FALSE(summe);
        EXPECT_NE(summe.error().find("NC-1001"), std::string::npos);
    }
}

TEST(PointsRules, ExactTotalsAreComparedWithTheLimitAndRowsAreJudgedByTheirFactor)
{
    EXPECT_TRUE(withinExemptionLimit(1000 * kMicroPerPoint));
    EXPECT_FALSE(withinExemptionLimit(1000 * kMicroPerPoint + 1));
    EXPECT_FALSE(withinExemptionLimit(1'000'500'000));

    core::TLocaleRes katalog;
    katalog.SetLocale("en-GB");
    struct Case {
        std::int32_t faktor;
        RowVerdict verdict;
        std::string_view meldung;
    };
    constexpr Case kCases[] = {
        {3, RowVerdict::Take, ""},
        {0, RowVerdict::Take, ""},
        {-2, RowVerdict::Refuse, "There is no information for substance NC-1001"},
        {1000, RowVerdict::TakeWithWarning, "The substance NC-1001 cannot be freed"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.faktor);
        const RowCheck pruefung = checkRow(zeile("NC-1001", c.faktor, 3, 1), true, &katalog);
        EXPECT_EQ(pruefung.verdict, c.verdict);
        EXPECT_EQ(pruefung.messages.empty() ? ""
                                            : pruefung.messages.front().substr(0, c.meldung.size()),
                  c.meldung);
    }
    // The regime decides which factor is judged.
    EXPECT_EQ(checkRow(zeile("NC-1001", 3, -2, 1), false, &katalog).verdict, RowVerdict::Refuse);
}

// ADR 1.1.3.6.3: the transport category fixes the factor; the data's factor field counts only
// where the data give no category, and one that disagrees is named.
TEST(PointsRules, TheFactorFollowsTheTransportCategoryAndADisagreeingFieldIsNamed)
{
    struct Case {
        std::string_view kategorie;
        std::int32_t feld;
        std::int32_t faktor;
        bool freistellbar;
        bool abweichend;
        bool ohneDaten;
        bool bekannt = true;
    };
    constexpr Case kCases[] = {
        {"0", 0, 0, false, true, false},
        {"0", 1000, 0, false, false, false},
        {"1", 3, 50, true, true, false},
        {"1", 50, 50, true, false, false},
        {"2", 3, 3, true, false, false},
        {" 3 ", 1, 1, true, false, false},
        {"4", 0, 0, true, false, false},
        {"4", 3, 0, true, true, false},
        // Without a category of the table the field is all there is: a list may print it, a
        // calculation cannot rely on it.
        {"", 3, 3, true, false, false, false},
        {"", -2, -2, false, false, true, false},
        {"", 1000, 1000, false, false, false, false},
        {"B", 3, 3, true, false, false, false},
        {"5", 1, 1, true, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.kategorie) + " / " + std::to_string(c.feld));
        const AppliedFactor f = appliedFactor("UN 1090", c.kategorie, c.feld);
        EXPECT_EQ(f.factor, c.faktor);
        EXPECT_EQ(f.exemptable, c.freistellbar);
        EXPECT_EQ(f.disagrees, c.abweichend);
        EXPECT_EQ(f.noData, c.ohneDaten);
        EXPECT_EQ(f.knownCategory, c.bekannt);
    }

    core::TLocaleRes katalog;
    katalog.SetLocale("en-GB");
    TPunkteRecord ethanol = zeile("NC-1004", 3, 3, 20);
    ethanol.KategorieADR = "1";
    const RowCheck pruefung = checkRow(ethanol, true, &katalog);
    EXPECT_EQ(pruefung.verdict, RowVerdict::TakeWithWarning);
    EXPECT_EQ(pruefung.messages, (std::vector<std::string>{
                                     "NC-1004: the factor 3 in the data does not match transport "
                                     "category 1 and is not used."}));
    // 20 l x 50 = 1000 points, within the limit.
    EXPECT_EQ(*ethanol.Summe(true), 1000 * kMicroPerPoint);
    TPunkteRecord lauge = zeile("NC-1003", 0, 0, 0.5);
    lauge.KategorieADR = "0";
    const RowCheck kategorieNull = checkRow(lauge, true, &katalog);
    ASSERT_EQ(kategorieNull.messages.size(), 2U);
    EXPECT_EQ(kategorieNull.messages[0].substr(0, 37), "The substance NC-1003 cannot be freed");
    EXPECT_EQ(kategorieNull.messages[1].substr(0, 27), "NC-1003: the factor 0 in th");
}

// ADR 1.1.3.6.4: the goods of category 1 that note a) to the table of 1.1.3.6.3 allows 50 kg of
// (some explosives, anhydrous ammonia, chlorine) count 20 points per kilogram, not 50; the
// points sheet and the dangerous goods list both go by it.
TEST(PointsRules, FiftyKilogramGoodsOfCategoryOneCountTwentyPointsAKilogram)
{
    struct Case {
        std::string_view unNummer;
        std::string_view kategorie;
        std::int32_t feld;
        std::int32_t faktor;
        bool abweichend;
    };
    constexpr Case kCases[] = {
        {"UN 1017", "1", 20, 20, false}, // chlorine
        {"UN 1017", "1", 50, 20, true},  // the field of the plain category is overruled
        {"UN1005", "1", 20, 20, false},  // ammonia, anhydrous
        {"0081", "1", 20, 20, false},    // explosive, blasting, type A
        {"UN 0482", "1", 20, 20, false},
        {"UN 1092", "1", 50, 50, false}, // acrolein: the plain category 1
        {"UN 10170", "1", 50, 50, false},
        {"UN 1017", "2", 3, 3, false}, // the note is about category 1 only
        {"", "1", 50, 50, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.unNummer) + " / " + std::string(c.kategorie));
        const AppliedFactor f = appliedFactor(c.unNummer, c.kategorie, c.feld);
        EXPECT_EQ(f.factor, c.faktor);
        EXPECT_EQ(f.disagrees, c.abweichend);
        const ShownFactor gezeigt = shownFactor(c.unNummer, c.kategorie, c.feld);
        EXPECT_EQ(gezeigt.shown, FactorShown::Factor);
        EXPECT_EQ(gezeigt.factor, c.faktor);
    }
    // 50 kg of chlorine make exactly 1000 points, 50.1 kg exceed the limit.
    TPunkteRecord chlor = zeile("NC-1002", 50, 50, 50);
    chlor.UnNummer = "UN 1017";
    EXPECT_EQ(*chlor.Summe(true), 1000 * kMicroPerPoint);
    EXPECT_TRUE(withinExemptionLimit(*chlor.Summe(true)));
    chlor.Menge = 50.1;
    EXPECT_FALSE(withinExemptionLimit(*chlor.Summe(true)));
}

TEST(QuantityUnit, FollowsTheStateTheTransportDataGive)
{
    struct Case {
        std::string_view klasse;
        std::string_view code;
        std::string_view lq;
        QuantityUnit einheit;
    };
    constexpr Case kCases[] = {
        {"3", "F1", "1 L", QuantityUnit::Litres},
        {"2", "2F", "0", QuantityUnit::KilogramsNet},  // propane, liquefied
        {"2", "1F", "0", QuantityUnit::Litres},        // compressed: water capacity
        {"2", "5F", "1 L", QuantityUnit::KilogramsGross}, // aerosols
        {"8", "C1", "1 L", QuantityUnit::Litres},
        {"8", "C6", "5 kg", QuantityUnit::KilogramsNet},
        {"5.1", "OC1", "500 ml", QuantityUnit::Litres},
        {"1.4", "1.4S", "5 kg", QuantityUnit::KilogramsNet},
        {"9", "M11", "0", QuantityUnit::Unknown},
        {"", "", "", QuantityUnit::Unknown},
        // Russian data write the limited quantity with Cyrillic units.
        {"8", "C5", "1 \u043B", QuantityUnit::Litres},             // 1 л
        {"6.1", "T1", "100 \u043C\u043B", QuantityUnit::Litres},   // 100 мл
        {"8", "C6", "5 \u043A\u0433", QuantityUnit::KilogramsNet}, // 5 кг
        {"8", "C5", "1 \u041B", QuantityUnit::Litres},             // 1 Л
        {"8", "C5", "1 \u043B\u043A", QuantityUnit::Unknown},
        {"8", "C5", "1 lb", QuantityUnit::Unknown},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.klasse) + " " + std::string(c.code));
        EXPECT_EQ(quantityUnitOf(c.klasse, c.code, c.lq), c.einheit);
    }
    core::TLocaleRes katalog;
    katalog.SetLocale("de-DE");
    EXPECT_EQ(quantityUnitText(QuantityUnit::Litres, &katalog), "l");
    EXPECT_EQ(quantityUnitText(QuantityUnit::KilogramsNet, &katalog), "kg netto");
}

using test::ohneGruppierung;

TEST(PointsText, PrintsThePointsWithTheirDecimalsAndSaysWhetherTheLoadIsWithinTheLimit)
{
    core::TLocaleRes deutsch;
    deutsch.SetLocale("de-DE");
    core::TDatenKonverter konverter;
    konverter.TrennerSetzen(&deutsch);
    EXPECT_EQ(ohneGruppierung(pointsNumber(1'000'500'000, konverter), '.'), "1000,5");
    EXPECT_EQ(ohneGruppierung(pointsNumber(999'999'900, konverter), '.'), "999,9999");
    EXPECT_EQ(pointsWithWord(kMicroPerPoint, konverter, &deutsch), "1 Punkt");
    EXPECT_EQ(pointsWithWord(2 * kMicroPerPoint, konverter, &deutsch), "2 Punkte");
    EXPECT_EQ(pointsWithWord(kMicroPerPoint / 2, konverter, &deutsch), "0,5 Punkte");

    EXPECT_EQ(factorText(keinGefahrgut("NC-2001", 10), true, &deutsch), "kein Gefahrgut");
    TPunkteRecord unbegrenzt = zeile("NC-1001", 3, 3, 10);
    unbegrenzt.KategorieADR = "4";
    EXPECT_EQ(factorText(unbegrenzt, true, &deutsch), "0");
    unbegrenzt.KategorieADR = "0";
    EXPECT_EQ(factorText(unbegrenzt, true, &deutsch), "-");
    EXPECT_EQ(rowPointsText(unbegrenzt, true, konverter, &deutsch), "-");

    core::TLocaleRes englisch;
    englisch.SetLocale("en-GB");
    konverter.TrennerSetzen(&englisch);
    const std::string innerhalb = limitSentence(1000 * kMicroPerPoint, "ADR 2025", konverter,
                                                &englisch);
    EXPECT_EQ(ohneGruppierung(innerhalb, ','),
              "Within the limit of 1000 points: the exemptions of 1.1.3.6 (ADR 2025) apply.");
    const std::string darueber = limitSentence(1000 * kMicroPerPoint + 1, "ADR 2025", konverter,
                                               &englisch);
    EXPECT_EQ(darueber.substr(0, 18), "Above the limit of");
}

// Points and quantities are grouped as the locale groups numbers, decimals too, and the word
// after them takes the plural form the locale's rules give the number.
TEST(PointsText, NumbersAreGroupedAndTheWordTakesTheLocalesPluralForm)
{
    struct Case {
        std::string_view locale;
        MicroPoints punkte;
        std::string_view text;
    };
    const Case kCases[] = {
        {"pl-PL", kMicroPerPoint, "1 Punkt"},
        {"pl-PL", 2 * kMicroPerPoint, "2 Punkty"},
        {"pl-PL", 22 * kMicroPerPoint, "22 Punkty"},
        {"pl-PL", 5 * kMicroPerPoint, "5 Punktów"},
        {"pl-PL", 500 * kMicroPerPoint, "500 Punktów"},
        {"pl-PL", kMicroPerPoint / 2, "0,5 Punktu"},
        {"pl-PL", 12'500 * kMicroPerPoint, "12\u00A0500 Punktów"},
        {"fr-FR", 1000 * kMicroPerPoint, "1\u00A0000 Points"},
        {"fr-FR", 1'000'100'000, "1\u00A0000,1 Points"},
        {"fr-FR", kMicroPerPoint / 2, "0,5 Point"},
        {"de-DE", 1'000'500'000, "1000,5 Punkte"},
        {"de-DE", 12'500'500'000, "12.500,5 Punkte"},
        {"de-DE", kMicroPerPoint, "1 Punkt"},
        {"en-GB", 12'500'500'000, "12,500.5 Points"},
        {"en-GB", kMicroPerPoint / 2, "0.5 Points"},
        {"ru-RU", 21 * kMicroPerPoint, "21 Балл"},
        {"ru-RU", 3 * kMicroPerPoint, "3 Балла"},
        {"ru-RU", 11 * kMicroPerPoint, "11 Баллов"},
        {"tr-TR", 500 * kMicroPerPoint, "500 Puan"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.punkte));
        core::TLocaleRes katalog;
        katalog.SetLocale(c.locale);
        core::TDatenKonverter konverter;
        konverter.TrennerSetzen(&katalog);
        EXPECT_EQ(pointsWithWord(c.punkte, konverter, &katalog), c.text);
    }
    core::TLocaleRes franzoesisch;
    franzoesisch.SetLocale("fr-FR");
    core::TDatenKonverter konverter;
    konverter.TrennerSetzen(&franzoesisch);
    EXPECT_EQ(quantityText(1000.5, konverter), "1\u00A0000,5");
    EXPECT_EQ(quantityText(0.5, konverter), "0,5");
    EXPECT_EQ(mengeAlsText(1000.5, ','), "1000,5"); // the calculator's cells read back as typed
}

TEST(PointsRules, AnyRowOfCategoryZeroOrWithoutDataForbidsTheExemptionWhateverTheTotal)
{
    const TPunkteRecord reiniger = keinGefahrgut("NC-2001", 10);
    TPunkteRecord ohneUn = zeile("NC-1003", 3, 3, 1);
    ohneUn.UnNummer.clear();
    TPunkteRecord ohneKategorieLeer = zeile("NC-4001", 3, 3, 0);
    ohneKategorieLeer.KategorieADR.clear();
    const MicroPoints wenig = 30 * kMicroPerPoint;
    struct Case {
        std::vector<TPunkteRecord> zeilen;
        MicroPoints summe;
        LoadVerdict verdict;
        std::vector<std::string> nichtFrei;
        std::vector<std::string> ohneUnNummer;
    };
    const Case kCases[] = {
        {{zeile("NC-1001", 3, 3, 10)}, wenig, LoadVerdict::WithinLimit, {}, {}},
        {{zeile("NC-1001", 3, 3, 400)}, 1200 * kMicroPerPoint, LoadVerdict::AboveLimit, {}, {}},
        {{zeile("NC-1001", 3, 3, 10), zeile("NC-3002", 1000, 1000, 0.01)},
         wenig,
         LoadVerdict::NotExempt,
         {"NC-3002"},
         {}},
        {{zeile("NC-1001", 3, 3, 10), zeile("NC-9", -2, 3, 1)},
         wenig,
         LoadVerdict::NotExempt,
         {"NC-9"},
         {}},
        // Goods not carried (no quantity) forbid nothing and leave the total known.
        {{zeile("NC-1001", 3, 3, 10), zeile("NC-3002", 1000, 1000, 0)},
         wenig,
         LoadVerdict::WithinLimit,
         {},
         {}},
        {{zeile("NC-1001", 3, 3, 10), zeile("NC-9", -2, 3, 0)},
         wenig,
         LoadVerdict::WithinLimit,
         {},
         {}},
        {{zeile("NC-1001", 3, 3, 10), ohneKategorieLeer}, wenig, LoadVerdict::WithinLimit, {}, {}},
        {{reiniger}, 0, LoadVerdict::NotSubject, {}, {}},
        {{reiniger, ohneUn}, 3 * kMicroPerPoint, LoadVerdict::WithinLimit, {}, {"NC-1003"}},
        // No load entered, or rows without a quantity only: no verdict either way.
        {{}, 0, LoadVerdict::NoLoad, {}, {}},
        {{zeile("NC-1001", 3, 3, 0), zeile("NC-1004", 3, 3, 0)}, 0, LoadVerdict::NoLoad, {},
         {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.zeilen.empty() ? std::string("empty") : c.zeilen.back().Kennung);
        const LoadCheck pruefung = checkLoad(c.zeilen, true, c.summe);
        EXPECT_EQ(pruefung.verdict, c.verdict);
        EXPECT_EQ(pruefung.notExempt, c.nichtFrei);
        EXPECT_EQ(pruefung.withoutUnNumber, c.ohneUnNummer);
    }

    core::TLocaleRes englisch;
    englisch.SetLocale("en-GB");
    core::TDatenKonverter konverter;
    konverter.TrennerSetzen(&englisch);
    const auto saetze = [&](const std::vector<TPunkteRecord>& zeilen, MicroPoints summe) {
        return verdictSentences(checkLoad(zeilen, true, summe), summe, "ADR 2025", konverter,
                                &englisch);
    };
    EXPECT_EQ(saetze({zeile("NC-1001", 3, 3, 1), zeile("NC-3002", 1000, 1000, 0.01)}, wenig),
              (std::vector<std::string>{
                  "The exemptions of 1.1.3.6 (ADR 2025) do not apply: the load holds goods of "
                  "transport category 0 or without transport data (NC-3002)."}));
    EXPECT_EQ(saetze({reiniger}, 0),
              (std::vector<std::string>{"The load holds no dangerous goods: it is not subject "
                                        "to ADR 2025."}));
    const auto mitLuecke = saetze({ohneUn}, 3 * kMicroPerPoint);
    ASSERT_EQ(mitLuecke.size(), 2U);
    EXPECT_EQ(mitLuecke[0].substr(0, 16), "Within the limit");
    EXPECT_EQ(mitLuecke[1], "UN number missing: NC-1003");

    // Sodium hydroxide solution with category 0 but factor 0 in its data, 0.5 l, and 10 l of
    // acetone: the exemptions do not apply, the total holds the acetone alone, the factor
    // field is named; a row without quantity is named too.
    TPunkteRecord lauge = zeile("NC-1003", 0, 0, 0.5);
    lauge.KategorieADR = "0";
    TPunkteRecord aceton = zeile("NC-1001", 3, 3, 10);
    aceton.KategorieADR = "2";
    TPunkteRecord leer = zeile("NC-1002", 3, 3, 0);
    leer.KategorieADR = "2";
    const LoadCheck pruefung = checkLoad(std::vector{lauge, aceton, leer}, true, wenig);
    EXPECT_EQ(pruefung.verdict, LoadVerdict::NotExempt);
    EXPECT_EQ(pruefung.notExempt, std::vector<std::string>{"NC-1003"});
    EXPECT_EQ(pruefung.withoutQuantity, std::vector<std::string>{"NC-1002"});
    ASSERT_EQ(pruefung.disagreeingFactors.size(), 1U);
    EXPECT_EQ(pruefung.disagreeingFactors[0].kennung, "NC-1003");
    EXPECT_EQ(saetze({lauge, aceton, leer}, wenig),
              (std::vector<std::string>{
                  "The exemptions of 1.1.3.6 (ADR 2025) do not apply: the load holds goods of "
                  "transport category 0 or without transport data (NC-1003).",
                  "No quantity entered: NC-1002",
                  "NC-1003: the factor 0 in the data does not match transport category 0 and is "
                  "not used."}));
}

// Dangerous goods without a transport category, or with one the table of 1.1.3.6 does not
// have, have no points anyone could rely on: the row is named, shows no factor and no points,
// and the load is judged only where the other rows decide it.
TEST(PointsRules, ARowOfUnknownTransportCategoryIsNamedAndSupportsNoExemption)
{
    core::TLocaleRes englisch;
    englisch.SetLocale("en-GB");
    core::TDatenKonverter konverter;
    konverter.TrennerSetzen(&englisch);
    struct Case {
        std::string_view kategorie;
        std::string_view meldung;
    };
    constexpr Case kCases[] = {
        {"5", "NC-4001: transport category 5 is not one of 0 to 4; the product's points cannot "
              "be determined."},
        {" B ", "NC-4001: transport category B is not one of 0 to 4; the product's points "
                "cannot be determined."},
        {"", "NC-4001: the data give no transport category; the product's points cannot be "
             "determined."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("\"" + std::string(c.kategorie) + "\"");
        TPunkteRecord ipa = zeile("NC-4001", 3, 3, 10);
        ipa.KategorieADR = c.kategorie;
        EXPECT_FALSE(ipa.Zaehlt(true));
        EXPECT_EQ(*ipa.Summe(true), 0);
        EXPECT_EQ(factorText(ipa, true, &englisch), "-");
        EXPECT_EQ(rowPointsText(ipa, true, konverter, &englisch), "-");
        const RowCheck pruefung = checkRow(ipa, true, &englisch);
        EXPECT_EQ(pruefung.verdict, RowVerdict::TakeWithWarning);
        EXPECT_EQ(pruefung.messages, std::vector<std::string>{std::string(c.meldung)});

        // Ten litres of acetone and the product: within the limit without it, yet not known.
        const TPunkteRecord aceton = zeile("NC-1001", 3, 3, 10);
        const MicroPoints wenig = 30 * kMicroPerPoint;
        const LoadCheck last = checkLoad(std::vector{aceton, ipa}, true, wenig);
        EXPECT_EQ(last.verdict, LoadVerdict::Undetermined);
        EXPECT_FALSE(exempt(last.verdict));
        EXPECT_EQ(verdictSentences(last, wenig, "ADR 2025", konverter, &englisch),
                  (std::vector<std::string>{
                      "Whether the exemptions of 1.1.3.6 (ADR 2025) apply cannot be determined: "
                      "the transport category of NC-4001 is missing or not one of 0 to 4.",
                      std::string(c.meldung)}));
        // What the other rows decide stands: above the limit whatever the product adds, and
        // never exempt beside goods of category 0.
        EXPECT_EQ(checkLoad(std::vector{aceton, ipa}, true, 1200 * kMicroPerPoint).verdict,
                  LoadVerdict::AboveLimit);
        EXPECT_EQ(checkLoad(std::vector{zeile("NC-1003", 1000, 3, 1), ipa}, true, 0).verdict,
                  LoadVerdict::NotExempt);
    }
    // Goods that are not dangerous need no category.
    EXPECT_EQ(checkRow(keinGefahrgut("NC-2001", 10), true, &englisch).verdict, RowVerdict::Take);
    // Without category and with the -2 of data without transport data the row is refused.
    TPunkteRecord ohneDaten = zeile("NC-4001", -2, -2, 1);
    EXPECT_EQ(checkRow(ohneDaten, true, &englisch).verdict, RowVerdict::Refuse);
}

TEST(Mengentext, QuantitiesAreReadAsTheLocaleWritesThemAndNeverScaledByAThousand)
{
    struct Case {
        std::string_view locale;
        std::string_view text;
        std::optional<double> menge; // nothing: refused
        std::string_view einheit = "";
    };
    const Case kCases[] = {
        {"de-DE", "1.000", 1000},
        {"de-DE", "1.000,5", 1000.5},
        {"de-DE", "22,5", 22.5},
        {"de-DE", "1000", 1000},
        {"de-DE", "150 kg", 150, "kg"},
        {"de-DE", "20l", 20, "l"},
        {"de-DE", "1.5", std::nullopt},
        {"de-DE", "1.00", std::nullopt},
        {"de-DE", "1,000.5", std::nullopt},
        {"de-DE", "10.00.000", std::nullopt},
        {"en-GB", "1,000", 1000},
        {"en-GB", "1,000.5", 1000.5},
        {"en-GB", "250.5", 250.5},
        {"en-GB", "22,5", std::nullopt},
        {"en-GB", "1.000,5", std::nullopt},
        {"fr-FR", "1 000", 1000},
        {"fr-FR", "1\u202F000,5", 1000.5},
        {"fr-FR", "2,5", 2.5},
        {"fr-FR", "1.000", std::nullopt},
        // The locale's decimal mark alone with three digits after one to three is a digit group
        // elsewhere: refused, with or without a unit. Grouped the locale's way, or with other
        // numbers of digits, it reads one way only.
        {"de-DE", "1,000", std::nullopt},
        {"de-DE", "1,000 l", std::nullopt},
        {"de-DE", "125,500kg", std::nullopt},
        {"de-DE", "1.250,5", 1250.5},
        {"de-DE", "1.000,500", 1000.5},
        {"de-DE", "1,0000", 1},
        {"de-DE", "0,500", 0.5},
        {"de-DE", "1234,567", 1234.567},
        {"en-GB", "1.000", std::nullopt},
        {"en-GB", "12.500 l", std::nullopt},
        {"en-GB", "1.25", 1.25},
        {"fr-FR", "1,000", std::nullopt},
        {"fr-FR", "1\u202F000,500", 1000.5},
        {"de-CH", "1,000", std::nullopt},
        {"de-CH", "1'000", 1000},
        {"de-CH", "1'000,5", 1000.5},
        // No locale groups after a leading zero: "0,500" is a half where the comma marks decimals.
        {"en-GB", "0,500", std::nullopt},
        {"de-DE", "0.500", std::nullopt},
        {"de-DE", "viel", std::nullopt},
        {"de-DE", "", std::nullopt},
        {"de-DE", ",5", std::nullopt},
        // A sign is read; "-0" is 0, and a negative quantity is refused by the calculation.
        {"de-DE", "-0", 0},
        {"de-DE", "-0,0 l", 0, "l"},
        {"de-DE", "+2,5", 2.5},
        {"de-DE", "-5", -5},
        {"de-DE", "- 5", std::nullopt},
        {"de-DE", "+-5", std::nullopt},
        {"de-DE", "\u22125", std::nullopt},
        {"en-GB", "1e3", std::nullopt},
        {"en-GB", "0x10", std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + std::string(c.text) + "\"");
        const auto gelesen = mengeLesen(c.text, zahlschreibweiseVon(c.locale));
        ASSERT_EQ(gelesen.ok(), c.menge.has_value()) << (gelesen ? "" : gelesen.error());
        if (gelesen) {
            EXPECT_EQ(gelesen->menge, *c.menge);
            EXPECT_FALSE(std::signbit(gelesen->menge) && gelesen->menge == 0);
            EXPECT_EQ(gelesen->einheit, c.einheit);
        }
    }
    // What the cells and the sheet write reads back: no exponent, no sign on 0, at most 15
    // significant digits.
    struct Geschrieben {
        double menge;
        std::string_view text;
    };
    constexpr Geschrieben kGeschrieben[] = {
        {-0.0, "0"},
        {0, "0"},
        {2.5, "2,5"},
        {333.3333, "333,3333"},
        {0.1, "0,1"},
        {1e-7, "0,0000001"},
        {1e15, "1000000000000000"},
        {1234567890123456789.0, "1234567890123460000"},
        {1.0 / 3, "0,333333333333333"},
        {-2.5, "-2,5"},
        // A form that would read as a digit group gets a fourth decimal.
        {1.125, "1,1250"},
        {333.333, "333,3330"},
        {-12.5, "-12,5"},
        {1000.125, "1000,125"},
    };
    for (const Geschrieben& g : kGeschrieben) {
        SCOPED_TRACE(g.menge);
        EXPECT_EQ(mengeAlsText(g.menge, ','), g.text);
        if (g.menge >= 0) {
            const auto zurueck = mengeLesen(g.text, zahlschreibweiseVon("fr-FR"));
            ASSERT_TRUE(zurueck) << zurueck.error();
        }
    }
    const auto deutsch = mengeLesen("1.5", zahlschreibweiseVon("de-DE"));
    ASSERT_FALSE(deutsch);
    EXPECT_NE(deutsch.error().find("1.000,5"), std::string::npos) << deutsch.error();
}

// In every print locale of the sample a quantity whose only mark is the locale's decimal mark
// with three digits after it is refused, naming the two ways to write it; digits grouped the
// locale's way are read, and what a cell writes reads back.
TEST(Mengentext, AnAmbiguousQuantityIsRefusedInEveryLocaleOfTheSampleNamingHowToWriteIt)
{
    productdata::TStammdatenKundenModule module;
    module.TabellenSetzen(kLieferung);
    ASSERT_TRUE(module.TabellenAktivieren(true));
    const platform::dataset::Table& stamm =
        module.table(productdata::TStammdatenKundenModule::Tabelle::Stamm);
    const auto feld = stamm.findField("IsoLocale");
    ASSERT_TRUE(feld);
    std::set<std::string> locales;
    for (const auto& row : stamm.rows())
        locales.insert(platform::dataset::toText(row.values[*feld]));
    ASSERT_GE(locales.size(), 30u);
    for (const std::string& locale : locales) {
        SCOPED_TRACE(locale);
        const Zahlschreibweise s = zahlschreibweiseVon(locale);
        const std::string d(1, s.dezimaltrenner);
        const auto mehrdeutig = mengeLesen("12" + d + "000 kg", s);
        ASSERT_FALSE(mehrdeutig);
        EXPECT_NE(mehrdeutig.error().find("ambiguous"), std::string::npos) << mehrdeutig.error();
        EXPECT_NE(mehrdeutig.error().find("write \"12000 kg\" or \"12" + d + "0 kg\""),
                  std::string::npos)
            << mehrdeutig.error();
        const auto gruppiert = mengeLesen("12" + s.tausendertrenner + "000" + d + "5", s);
        ASSERT_TRUE(gruppiert) << gruppiert.error();
        EXPECT_EQ(gruppiert->menge, 12000.5);
        const auto zurueck = mengeLesen(mengeAlsText(1.125, s.dezimaltrenner), s);
        ASSERT_TRUE(zurueck) << zurueck.error();
        EXPECT_EQ(zurueck->menge, 1.125);
    }
    // Both ways: its digits without the mark, and decimals no locale groups.
    struct Case {
        std::string_view text;
        std::array<std::string_view, 2> formen;
    };
    constexpr Case kCases[] = {
        {"1,000", {"1000", "1,0"}},
        {"1,500 l", {"1500 l", "1,5 l"}},
        {"-1,250", {"-1250", "-1,25"}},
        {"1,125", {"1125", "1,1250"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const auto formen = unambiguousQuantities(c.text, zahlschreibweiseVon("de-DE"));
        ASSERT_TRUE(formen);
        EXPECT_EQ((*formen)[0], c.formen[0]);
        EXPECT_EQ((*formen)[1], c.formen[1]);
    }
    EXPECT_FALSE(unambiguousQuantities("1.000", zahlschreibweiseVon("de-DE")));
}

TEST(Mengentext, AUnitAfterTheQuantityMustBeTheOneTheProductIsCountedIn)
{
    core::TLocaleRes deutsch;
    deutsch.SetLocale("de-DE");
    struct Case {
        std::string_view einheit;
        QuantityUnit unit;
        bool passt;
    };
    constexpr Case kCases[] = {
        {"", QuantityUnit::Litres, true},
        {"l", QuantityUnit::Litres, true},
        {"L", QuantityUnit::Litres, true},
        {"kg", QuantityUnit::Litres, false},
        {"kg", QuantityUnit::KilogramsNet, true},
        {"kg netto", QuantityUnit::KilogramsNet, true},
        {"kg net", QuantityUnit::KilogramsNet, true},
        {"kg brutto", QuantityUnit::KilogramsNet, false},
        {"l", QuantityUnit::KilogramsNet, false},
        {"kg", QuantityUnit::KilogramsGross, true},
        {"kg", QuantityUnit::Unknown, true},
        {"l", QuantityUnit::Unknown, true},
        {"t", QuantityUnit::Unknown, false},
        {"ml", QuantityUnit::Litres, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.einheit);
        EXPECT_EQ(einheitPruefen(c.einheit, c.unit, &deutsch).ok(), c.passt);
    }
    const core::Status falsch = einheitPruefen("20 kg", QuantityUnit::Litres, &deutsch);
    ASSERT_FALSE(falsch);
    EXPECT_NE(falsch.error().find("(l)"), std::string::npos) << falsch.error();
}

class TPunkteAusLieferung : public ::testing::Test {
protected:
    TPunkteAusLieferung() { module.TabellenSetzen(kLieferung); }

    productdata::TStammdatenKundenModule module;
    TPunkte punkte{&module, kLieferung, "de-DE"};
};

TEST_F(TPunkteAusLieferung, RegimeSwitchesTextFactorsAndExactSums)
{
    EXPECT_EQ(punkte.Berechnungsart(), "ADR 2025, 1.1.3.6");
    EXPECT_EQ(punkte.Vorschrift(), "ADR 2025");
    punkte.PunkteListe = {zeile("A", 3, 1, 2.5), zeile("B", 1, 3, 3.5)};
    ASSERT_TRUE(punkte.SummenAktualisieren());
    // 7.5 + 3.5 under ADR; 2.5 + 10.5 under RID.
    EXPECT_EQ(punkte.Summe(), 11 * kMicroPerPoint);
    punkte.SetADR(false);
    EXPECT_EQ(punkte.Berechnungsart(), "RID 2025, 1.1.3.6");
    EXPECT_EQ(punkte.Summe(), 13 * kMicroPerPoint);
    EXPECT_EQ(punkte.SummeADR, 11 * kMicroPerPoint);
}

TEST_F(TPunkteAusLieferung, TheTotalCountsOnlyRowsThatCanBeExempted)
{
    const TPunkteRecord aceton = zeile("NC-1001", 3, 3, 10);
    TPunkteRecord lauge = zeile("NC-1003", 1000, 3, 20);
    lauge.KategorieRID.clear();
    const TPunkteRecord reiniger = keinGefahrgut("NC-2001", 5);
    punkte.PunkteListe = {aceton, lauge, reiniger};
    ASSERT_TRUE(punkte.SummenAktualisieren());
    // Category 0 counts nothing; without a RID category the factor field of the lye is no
    // factor anyone could rely on, and goods that are not dangerous add nothing.
    EXPECT_EQ(punkte.SummeADR, 30 * kMicroPerPoint);
    EXPECT_EQ(punkte.SummeRID, 30 * kMicroPerPoint);
    // Added row by row, the sums are the same.
    TPunkte schrittweise{&module, kLieferung, "de-DE"};
    for (const TPunkteRecord& z : punkte.PunkteListe)
        ASSERT_TRUE(schrittweise.ZeileAnfuegen(z));
    EXPECT_EQ(schrittweise.SummeADR, punkte.SummeADR);
    EXPECT_EQ(schrittweise.SummeRID, punkte.SummeRID);
}

TEST_F(TPunkteAusLieferung, QuantitiesThatAreNegativeOrTooLargeAreRefusedAndKept)
{
    punkte.PunkteListe = {zeile("NC-1001", 50, 50, 10)};
    ASSERT_TRUE(punkte.SummenAktualisieren());
    EXPECT_EQ(punkte.Summe(), 500 * kMicroPerPoint);
    for (const double menge : {-1.0, 1e12, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(menge);
        const core::Status status = punkte.MengeSetzen(0, menge);
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find("NC-1001"), std::string::npos);
        EXPECT_EQ(punkte.PunkteListe[0].Menge, 10);
        EXPECT_EQ(punkte.Summe(), 500 * kMicroPerPoint);
    }
    ASSERT_TRUE(punkte.MengeSetzen(0, 20.01));
    EXPECT_EQ(punkte.Summe(), 1'000'500'000);
    EXPECT_FALSE(punkte.MengeSetzen(1, 1));
    ASSERT_TRUE(punkte.MengeSetzen(0, -0.0));
    EXPECT_FALSE(std::signbit(punkte.PunkteListe[0].Menge));

    // Rows appended are refused alike and leave the list and the sums as they were.
    for (const double menge : {-1.0, 1e12, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(menge);
        const core::Status status = punkte.ZeileAnfuegen(zeile("NC-1002", 50, 50, menge));
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find("NC-1002"), std::string::npos);
    }
    EXPECT_EQ(punkte.PunkteListe.size(), 1U);
    ASSERT_TRUE(punkte.ZeileAnfuegen(zeile("NC-1002", 3, 3, -0.0)));
    EXPECT_FALSE(std::signbit(punkte.PunkteListe[1].Menge));
    ASSERT_TRUE(punkte.ZeileAnfuegen(zeile("NC-1003", 3, 3, 2.5)));
    EXPECT_EQ(punkte.Summe(), 7'500'000);
}

TEST_F(TPunkteAusLieferung, VorhandenComparesIdsWithoutCase)
{
    punkte.PunkteListe = {zeile("NC-1001", 3, 3, 1), zeile("NC-1002", 3, 3, 1)};
    EXPECT_EQ(punkte.Vorhanden("nc-1002"), 1);
    EXPECT_EQ(punkte.Vorhanden("NC-1003"), -1);
}

TEST_F(TPunkteAusLieferung, SubstanzdatenReadsTheTransportDataAndTheMainName)
{
    struct Case {
        std::string_view kennung;
        std::string_view land;
        std::string_view name;
        std::string_view un;
        std::string_view kategorie;
        QuantityUnit einheit;
        std::int32_t adr;
    };
    constexpr Case kCases[] = {
        {"NC-1001", "de-DE", "Aceton", "UN 1090", "2", QuantityUnit::Litres, 3},
        {"NC-1005", "en-GB", "Propane in gas cylinders (11 kg)", "UN 1978", "2",
         QuantityUnit::KilogramsNet, 3},
        {"NC-3001", "en-GB", "Nordhalde alkyd topcoat RAL 7035 light grey", "UN 1263", "3",
         QuantityUnit::Litres, 1},
        {"NC-2001", "en-GB", "Nordhalde AK-20 alkaline industrial cleaner", "UN 1719", "2",
         QuantityUnit::Litres, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kennung);
        // The name the caller found ("LPG") gives way to the product's main name.
        const auto row = punkte.Substanzdaten("", std::string(c.kennung), std::string(c.land),
                                              "LPG");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Stoffname, c.name);
        EXPECT_EQ(row->Land, c.land);
        EXPECT_EQ(row->UnNummer, c.un);
        EXPECT_EQ(row->KategorieADR, c.kategorie);
        EXPECT_EQ(row->Einheit, c.einheit);
        EXPECT_EQ(row->PunkteADR, c.adr);
        EXPECT_EQ(row->Menge, 0);
    }
    EXPECT_FALSE(punkte.Substanzdaten("", "NC-2001", "en-GB", "x")->KeinGefahrgut(true));
    EXPECT_TRUE(punkte.PunkteListe.empty());
    EXPECT_FALSE(punkte.Substanzdaten("", "NC-9999", "de-DE", "none"));
}

// The product found first in name order, named in the list's language: the id "NC-1002" is
// held first by the French "Acide sulfurique 96 %", the name "acetone" by English rows.
TEST_F(TPunkteAusLieferung, TypedTextsFindTheFirstProductAndNameItInTheListsLanguage)
{
    struct Case {
        bool nachKennung;
        std::string_view text;
        std::string_view kennung;
        std::string_view name;
    };
    constexpr Case kCases[] = {
        {true, "NC-100", "NC-1001", "Aceton"},
        {true, "nc-1005", "NC-1005", "Propan in Gasflaschen (11 kg)"},
        {true, "NC-1002", "NC-1002", "Schwefelsäure 96 %"},
        {false, "propan", "NC-1005", "Propan in Gasflaschen (11 kg)"},
        {false, "acetone", "NC-1001", "Aceton"},
        {false, "Weingeist", "NC-1004-S", "Ethanol 96 %"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const auto row = c.nachKennung ? punkte.SubstanzZuLink(c.text)
                                       : punkte.SubstanzZuName(c.text);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Kennung, c.kennung);
        EXPECT_EQ(row->Stoffname, c.name);
        EXPECT_EQ(row->Land, "de-DE");
    }
    EXPECT_FALSE(punkte.SubstanzZuLink(""));
    EXPECT_FALSE(punkte.SubstanzZuName("no such product"));
}

// One rule names a product on every points list: the list's locale, its language, the
// fallback locale, the fallback's language, any locale; ids in any case, never a part of one.
TEST(ListNameRows, EachProductIsNamedInTheListsLanguageWhereTheDataHoldIt)
{
    struct Case {
        std::string_view liste;
        std::string_view gesucht;
        std::string_view kennung; // empty: no such product
        std::string_view land = "";
        std::string_view link = "";
    };
    constexpr Case kCases[] = {
        {"de-DE", "nc-1001", "NC-1001", "de-DE"},
        {"de-AT", "NC-1001", "NC-1001", "de-DE"},
        {"en-US", "NC-1001", "NC-1001", "en-US"},
        {"it-IT", "NC-1004", "NC-1004", "en-GB"},
        {"fr-FR", "NC-1001-K", "NC-1001-K", "en-GB", "=NC-1001"},
        {"en-GB", "NC-1004-S", "NC-1004-S", "de-DE", "NC-1004"},
        {"it-IT", "NC-5202", "NC-5202", "zh-TW"},
        {"de-DE", "NC-5201", "NC-5201", "en-KR"},
        {"de-DE", "NC-100", ""},
        {"de-DE", "NC-9999", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.liste) + " " + std::string(c.gesucht));
        const auto alle = ListNameRows::read(kLieferung, std::string(c.liste));
        ASSERT_TRUE(alle) << alle.error();
        const auto einer = ListNameRows::read(kLieferung, std::string(c.liste), c.gesucht);
        ASSERT_TRUE(einer) << einer.error();
        for (const ListNameRows* namen : {&*alle, &*einer}) {
            const NameRow* row = namen->find(c.gesucht);
            if (c.kennung.empty()) {
                EXPECT_EQ(row, nullptr);
                continue;
            }
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->kennung, c.kennung);
            EXPECT_EQ(row->land, c.land);
            EXPECT_EQ(row->link, c.link);
        }
    }
}

} // namespace
} // namespace documents
