/*
 * Tests the label rules with table-driven cases, each traced by its input. They cover which regime
 * a locale falls under, how a container volume picks labels per sheet and pictogram size, and how
 * package-size text, with or without a density, picks a volume class. They also cover when the UFI
 * line is printed, how pictograms are laid out in interlocking rows, and how the order text is
 * joined. The SettingsDatei fixture gives the settings-file tests a fresh file in a per-process
 * temporary directory. With it they check that product ids of any characters, or differing only in
 * case, keep their own package sizes.
 */
#include "documents/labels/EtikettTexte.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/LabelRegime.h"
#include "documents/labels/PackageSize.h"
#include "documents/labels/PiktogrammAnordnung.h"
#include "documents/labels/UfiZeile.h"

#include "core/IniFile.h"
#include "core/SettingsSections.h"
#include "core/TBrennickIniFile.h"
#include "productdata/TKundenStammdaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace documents {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// CLP's label rules of 2008 (label and pictogram sizes, small packages, the nominal quantity)
// hold in the whole CLP family; the minimum x-heights of the EU's 2024 amendment only in the
// EU and the EEA. A label without them is laid out legibly, and its floor says why.
TEST(LabelRegime, OnlyTheEuAndEeaSetMinimumXHeights)
{
    // One locale's expectation: the regime name it falls under, and whether the minimum x-heights
    // apply there.
    struct Case {
        const char* locale;
        const char* regime; // nullptr: outside the CLP family
        bool xHeights;
    };
    const Case kCases[] = {
        {"de-DE", "CLP", true},       {"fr-FR", "CLP", true},
        {"nb-NO", "CLP", true},       {"is-IS", "CLP", true},
        {"en-GB", "GB CLP", false},   {"tr-TR", "T\u00FCrkiye's SEA regulation", false},
        {"uk-UA", "Ukraine's technical regulation on hazard classification and labelling", false},
        {"de-CH", "Switzerland's ChemO", false},
        {"fr-CH", "Switzerland's ChemO", false},
        {"en-US", nullptr, false},    {"es-MX", nullptr, false},
        {"de", nullptr, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.locale);
        const auto regime = findClpLabelRegime(c.locale);
        // ASSERT ends the test on a mismatch, so regime-> below is only reached when a regime was
        // both expected and found.
        ASSERT_EQ(regime.has_value(), c.regime != nullptr);
        if (regime) {
            EXPECT_EQ(regime->name, c.regime);
        }
        EXPECT_EQ(findXHeightRegime(c.locale).has_value(), c.xHeights);
        // The floor states the missing x-heights only for a locale inside the CLP family whose
        // regime lacks them: en-GB gets the clause, while de-DE (x-heights apply) and en-US (no
        // regime) do not.
        const std::string floor = legibilityFloorClause(c.locale);
        EXPECT_EQ(floor.find("is not known to have taken over the minimum x-heights") !=
                      std::string::npos,
                  regime && !c.xHeights)
            << floor;
    }
}

TEST(Gebindevolumen, ClassLimitsSetLabelsPerSheetAndPictogramEdge)
{
    struct Case {
        double liter;
        int maxSeiten;
        int kanteMm;
    };
    // Class upper bounds are inclusive: 3.0 l gives 16 per sheet with a 16 mm edge, 3.1 l drops to
    // 8 with 23 mm, 500.0 l gives 4 with 32 mm and 500.1 l gives 2 with 46 mm. Zero or negative
    // litres (size unknown) give 999 per sheet and no edge.
    constexpr Case kCases[] = {
        {0.0, 999, 0}, {-1.0, 999, 0}, {0.125, 16, 10}, {2.9, 16, 10},  {3.0, 16, 16},
        {3.1, 8, 23},  {50.0, 8, 23},  {500.0, 4, 32},  {500.1, 2, 46}, {99999.9, 2, 46},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.liter);
        const Gebindevolumenklasse klasse = gebindevolumenKlasse(c.liter);
        EXPECT_EQ(klasse.maxSeitenProBlatt, c.maxSeiten);
        EXPECT_EQ(klasse.ghsSymbolgroesseMm, c.kanteMm);
    }
}

// A label of unstated package size is held to the class its own size is made for (CLP Annex I
// 1.2.1), at most the class up to 50 l; a label smaller than 52 x 74 mm to the smallest class.
TEST(Gebindevolumen, WithoutAPackageSizeTheLabelsSizeChoosesTheClass)
{
    struct Case {
        double breite, hoehe, liter;
    };
    // Width and height in millimetres, with the litres of the expected class; the thresholds hold
    // in either orientation. 74 x 105 reaches the 50 l class but 73 x 105 only 3 l, and 52 x 73
    // falls below 52 x 74 into the 0.5 l class.
    constexpr Case kCases[] = {
        {297, 210, 50.0}, {148.5, 105, 50.0}, {105, 74.25, 50.0}, {74, 105, 50.0},
        {73, 105, 3.0},   {52.5, 74.25, 3.0}, {74, 52, 3.0},      {70, 25.4, 0.5},
        {52, 73, 0.5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.breite) + " x " + std::to_string(c.hoehe));
        EXPECT_DOUBLE_EQ(classLitresWithoutSize(c.breite, c.hoehe), c.liter);
    }
    // A mass with a density becomes litres that give the mass back when multiplied by it: 25 kg /
    // 1.84 is about 13.59 l, and 13.59 x 1.84 gives 25.
    EXPECT_EQ(containerLitresFrom("25 kg", 1.84).value_or(0) * 1.84, 25.0);
    EXPECT_DOUBLE_EQ(containerLitresFrom("2.5 l", std::nullopt).value_or(0), 2.5);
    // A comma and a dot as decimal mark read the same amount.
    EXPECT_DOUBLE_EQ(containerLitresFrom("2,5 l", std::nullopt).value_or(0), 2.5);
    // Text naming no amount, including empty text, yields no litres.
    EXPECT_FALSE(containerLitresFrom("Kanister", std::nullopt));
    EXPECT_FALSE(containerLitresFrom("", std::nullopt));
}

TEST(Gebindevolumen, PackageSizeTextSelectsTheVolumeClass)
{
    struct Case {
        std::string_view text;
        std::optional<double> dichte;
        std::optional<std::string_view> eintrag;
    };
    // Each expected entry is the text of the class in gebindevolumenListe. A bare number, an
    // unknown unit and the ambiguous "1.000 l" give no class. With density 1.84, 4 kg is about
    // 2.17 l and gets "<= 3 L (min.)", and 600 kg is about 326 l and gets "<= 500 L". A density
    // leaves a volume unchanged: 5 l at 0.5 stays "<= 50 L".
    const Case kCases[] = {
        {"5 L", {}, "<= 50 L"},       {"250 ml", {}, "<= 3 L (min.)"},
        {"120 mL", {}, "<= 125 mL"},  {"1000 L", {}, "> 500 L"},
        {"  3 l ", {}, "<= 3 L"},     {"2,5 L", {}, "<= 3 L (min.)"},
        {"2.5 L", {}, "<= 3 L (min.)"}, {"2.95 L", {}, "<= 3 L"},
        {"500", {}, std::nullopt},    {"", {}, std::nullopt},
        {"L", {}, std::nullopt},      {"25 lb", {}, std::nullopt},
        {"1.000 l", {}, std::nullopt},
        // Masses without a density fall into the mass classes that match the volume classes.
        {"3 kg", {}, "<= 3 L"},       {"25 kg", {}, "<= 50 L"},
        {"11 KG", {}, "<= 50 L"},     {"100 g", {}, "<= 125 mL"},
        {"600 kg", {}, "> 500 L"},
        // With a density they are classed by their volume.
        {"4 kg", 1.84, "<= 3 L (min.)"}, {"600 kg", 1.84, "<= 500 L"},
        {"200 g", 1.84, "<= 125 mL"},    {"5 l", 0.5, "<= 50 L"},
    };
    const auto liste = gebindevolumenListe();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::optional<int> index = gebindevolumenAusGroesse(c.text, c.dichte);
        // A mismatch ends the test, so the index is only used when both sides have one; it is cast
        // because the list is indexed by size_t.
        ASSERT_EQ(index.has_value(), c.eintrag.has_value());
        if (index) {
            EXPECT_EQ(liste[static_cast<std::size_t>(*index)].text, *c.eintrag);
        }
    }
}

TEST(Gebindevolumen, DensityComesFromTheRecordsDataText)
{
    struct Case {
        std::string dichte;
        std::string relDichte;
        std::optional<double> kgProLiter;
    };
    // Values sit in {dec ...} markers with either decimal mark. g/cm³ is taken as kg/l, and kg/m³
    // is divided by 1000, so 840 gives 0.84. The relative density is used when Dichte yields none.
    // A zero density counts as no density.
    const Case kCases[] = {
        {"{dec 1,84} g/cm\u00B3 bei {temp 20}", "", 1.84},
        {"{dec 840} kg/m\u00B3", "", 0.84},
        {"", "{dec 0.79} (Wasser = 1)", 0.79},
        {"nicht bestimmt", "{dec 1,2}", 1.2},
        {"nicht bestimmt", "", std::nullopt},
        {"{dec 0}", "", std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dichte + " / " + c.relDichte);
        productdata::TKundenStammdaten daten;
        daten.Dichte = c.dichte;
        daten.RelDichte = c.relDichte;
        const std::optional<double> dichte = dichteKgProLiter(daten);
        ASSERT_EQ(dichte.has_value(), c.kgProLiter.has_value());
        if (dichte) {
            EXPECT_DOUBLE_EQ(*dichte, *c.kgProLiter);
        }
    }
}

TEST(Gebindevolumen, OnlyAKnownPackageOfAtMost125MlIsSmall)
{
    // 0.0 stands for an unknown size, which is never treated as a small package.
    EXPECT_FALSE(kleingebinde(0.0)); // unknown size
    EXPECT_TRUE(kleingebinde(0.125));
    EXPECT_FALSE(kleingebinde(0.126));
}

TEST(UfiZeile, SettingLettersCountryFormatAndDateDecide)
{
    struct Case {
        std::string_view ufiLabel;
        std::string_view magic;
        char sdbTyp;
        std::string_view land;
        year_month_day datum;
        bool zeile;
    };
    // The day before and the day from which the 2015 format counts for GB.
    constexpr year_month_day kVorher{year{2022}, month{2}, day{19}};
    constexpr year_month_day kAb{year{2022}, month{2}, day{20}};
    // An upper-case letter asks for the line in its area and a lower-case one forbids it there:
    // G/g for GB, C/c for CH, E/e for the EU set. A letter has no effect outside its area.
    const Case kCases[] = {
        {"", "", '2', "DE", kVorher, true}, // EU 2020 format
        {"", "", 'U', "DE", kVorher, true},
        {"", "", '5', "GB", kVorher, false}, // 2015 format for GB before the date
        {"", "", '5', "GB", kAb, true},      // ... and from it
        {"", "", 'g', "DE", kAb, false},     // 2015 format outside GB
        {"", "", 'A', "US", kAb, false},
        {"gE", "", '2', "GB", kAb, false}, // forbidding g wins over asking E
        {"G", "", 'A', "GB", kVorher, true},
        {"C", "", 'G', "CH", kVorher, true},
        {"c", "", '2', "CH", kAb, false},
        {"e", "", '2', "DE", kAb, false},
        {"E", "", '5', "DE", kVorher, true},
        {"E", "", '0', "DE", kVorher, false},     // '0' is not of the EU set of the setting
        {"g", "", '2', "DE", kAb, true},          // g applies to GB only
        {"", "\u00FC", 'A', "US", kVorher, true}, // Magic ü: always
        {"G", "", 'A', "gb", kAb, false},         // letters and countries are case-sensitive
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.ufiLabel) + " " + c.sdbTyp + " " + std::string(c.land));
        EXPECT_EQ(ufiZeileDrucken({c.ufiLabel, c.magic, c.sdbTyp, c.land, c.datum}), c.zeile);
    }
}

TEST(PiktogrammReihen, RowsAlternateAndTheLastIsBalanced)
{
    // Arguments read as pictogram count, capacity of the full rows and of the shifted rows. Rows
    // alternate between the two capacities. 4 pictograms at 3/2 are balanced to 2, 2 rather than
    // 3, 1, and zero pictograms still give two empty rows.
    EXPECT_THAT(piktogrammReihen(5, 3, 2), ElementsAre(3, 2));
    EXPECT_THAT(piktogrammReihen(7, 2, 2), ElementsAre(2, 2, 2, 1));
    EXPECT_THAT(piktogrammReihen(4, 3, 2), ElementsAre(2, 2));
    EXPECT_THAT(piktogrammReihen(0, 3, 2), ElementsAre(0, 0));
    // A shifted capacity of 0 leaves an empty row between each pictogram: 3 pictograms need five
    // rows.
    EXPECT_THAT(piktogrammReihen(3, 1, 0), ElementsAre(1, 0, 1, 0, 1));
}

TEST(PiktogrammAnordnung, ShiftedRowsInterlockHalfAPictogramDownAndRight)
{
    const int bilder[] = {20600, 20601, 20602, 20603, 20604};
    // 100 pixel pictograms, gaps of 10: three fit 340 pixels, the shifted row holds two.
    const PiktogrammAnordnung a = piktogrammeAnordnen(bilder, 100, 100, 340);
    EXPECT_THAT(a.reihen, ElementsAre(3, 2));
    ASSERT_EQ(a.plaetze.size(), 5u);
    EXPECT_EQ(a.plaetze[2].rect, (platform::DevRect{220, 0, 320, 100}));
    EXPECT_EQ(a.plaetze[3].rect, (platform::DevRect{55, 55, 155, 155}));
    EXPECT_EQ(a.breite, 320);
    EXPECT_EQ(a.hoehe, 155);
    EXPECT_FALSE(a.zuWenigBreite);

    // No pictures give no places and zero height.
    const PiktogrammAnordnung leer = piktogrammeAnordnen({}, 100, 100, 340);
    EXPECT_EQ(leer.hoehe, 0);
    EXPECT_TRUE(leer.plaetze.empty());

    // Even one 100 pixel pictogram overflows 50 pixels, so the layout is flagged too narrow. It is
    // placed one per row, each shifted row empty, and 5 pictograms take nine rows.
    const PiktogrammAnordnung eng = piktogrammeAnordnen(bilder, 100, 100, 50);
    EXPECT_TRUE(eng.zuWenigBreite);
    EXPECT_THAT(eng.reihen, ElementsAre(1, 0, 1, 0, 1, 0, 1, 0, 1));
}

TEST(EtikettTexte, OrderTextLeavesOutEmptyPartsWithTheirSeparators)
{
    struct Case {
        std::string_view text, nummer, referenz, ergebnis;
    };
    // The additional text stands on its own line after CRLF, order number and reference are joined
    // by " / ", and an empty part drops together with its separator.
    constexpr Case kCases[] = {
        {"T", "N", "", "T\r\nN"}, {"T", "N", "R", "T\r\nN / R"}, {"", "", "", ""},
        {"T", "", "", "T"},       {"", "N", "R", "N / R"},       {"", "", "R", "R"},
    };
    for (const Case& c : kCases) {
        productdata::TKundenStammdaten daten;
        daten.EtikZusatztext = c.text;
        daten.EtikAuftragsnr = c.nummer;
        daten.EtikKundenreferenz = c.referenz;
        EXPECT_EQ(auftragsText(daten), c.ergebnis);
    }
}

// Fixture giving each test an empty directory named by process id, so parallel test processes
// never share a file. Leftovers are removed before creating it and the directory is removed after
// the test.
class SettingsDatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-labelkeys-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path datei() const { return m_dir / "Taviro.ini"; }

private:
    std::filesystem::path m_dir;
};

TEST_F(SettingsDatei, EveryProductIdKeepsItsOwnPackageSizeAndAddsNoSectionOrKey)
{
    // Ids holding characters an INI file could misread: =, brackets, a newline that tries to open
    // a section and set a key, a comment sign, %, tab, CRLF, and leading or trailing blanks.
    const std::vector<std::string> ids = {
        "NC-1001",  "A=B",    "x]\n[Taviro Options]\nMagic=T",
        "50%",      " lead",  "trail ",
        ";comment", "[Sec]",  "tab\tin",
        "%41",      "a\r\nb",
    };
    {
        // The block ends this IniFile's lifetime before a second instance reads the same file.
        core::IniFile ini(datei());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::string key = packungsgroessenSchluessel(ids[i]);
            // Each key must map back to exactly its id.
            EXPECT_EQ(kennungAusSchluessel(key), ids[i]);
            const auto status =
                ini.setValue(core::kTaviroLabelPackageSize, key, std::to_string(i + 1) + " L");
            EXPECT_TRUE(status) << ids[i] << ": " << status.error();
        }
    }
    core::IniFile wieder(datei());
    // A single section, holding one key per id, shows that no id opened a section or was split or
    // merged.
    EXPECT_THAT(wieder.sections(), ElementsAre(std::string(core::kTaviroLabelPackageSize)));
    EXPECT_EQ(wieder.keys(core::kTaviroLabelPackageSize).size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(wieder.value(core::kTaviroLabelPackageSize, packungsgroessenSchluessel(ids[i])),
                  std::to_string(i + 1) + " L")
            << ids[i];
    }
    // Ordinary ids stay readable as they are, so older files keep their values.
    EXPECT_EQ(packungsgroessenSchluessel("NC-1001"), "NC-1001");
}

// Settings keys ignore case and product ids do not: an id never reads or overwrites the size
// kept for an id that differs from it only in case, and is told why it keeps none.
TEST_F(SettingsDatei, IdsThatDifferOnlyInCaseNeverShareAKeptPackageSize)
{
    {
        core::IniFile alt(datei());
        // Writes the lower-case key directly, as a file from before the case check holds it.
        ASSERT_TRUE(alt.setValue(core::kTaviroLabelPackageSize, "nc-1001", "500 ml"));
    }
    core::TBrennickIniFile ini(datei());
    EXPECT_EQ(*keptPackageSize(ini, "nc-1001"), "500 ml") << "a file written before keeps working";
    // The differently cased id reads an empty size rather than the 500 ml kept for nc-1001.
    EXPECT_EQ(*keptPackageSize(ini, "NC-1001"), "") << "the size of nc-1001";
    // Keeping a size is refused while a key differing only in case exists, and nc-1001's size
    // stays untouched.
    const core::Status verweigert = keepPackageSize(ini, "NC-1001", "25 l");
    ASSERT_FALSE(verweigert);
    EXPECT_THAT(verweigert.error(), HasSubstr("product NC-1001: the package size is not kept"));
    EXPECT_THAT(verweigert.error(),
                HasSubstr("for product nc-1001, whose id differs only in case"));
    EXPECT_EQ(*keptPackageSize(ini, "nc-1001"), "500 ml");

    // The exactly matching id may overwrite, and a new id without a case twin is kept; Nc-1002
    // still reads nothing.
    ASSERT_TRUE(keepPackageSize(ini, "nc-1001", "2 l"));
    ASSERT_TRUE(keepPackageSize(ini, "NC-1002", "25 l"));
    EXPECT_EQ(*keptPackageSize(ini, "nc-1001"), "2 l");
    EXPECT_EQ(*keptPackageSize(ini, "NC-1002"), "25 l");
    EXPECT_EQ(*keptPackageSize(ini, "Nc-1002"), "");
    EXPECT_EQ(*keptPackageSize(ini, "NC-1003"), "");
    // The section lists the keys as written, in case and order.
    EXPECT_EQ(ini.ReadSection(core::kTaviroLabelPackageSize),
              (std::vector<std::string>{"nc-1001", "NC-1002"}));
}

// One amount is one amount whichever decimal mark it is written with; a number that one locale
// reads as a thousand times another's is refused, saying how to write it, rather than guessed.
TEST(PackageSize, ReadsEitherDecimalMarkAndRefusesDigitGroups)
{
    struct Amount {
        std::string_view text;
        double wert;
        bool masse;
    };
    // Volumes come out in litres and masses in kilograms, with masse telling them apart. A mark
    // followed by other than three digits, as in 1,5000, or preceded by four digits, as in
    // 1234.567, can only be decimal and is read without refusal.
    const Amount kAmounts[] = {
        {"2,5 l", 2.5, false},    {"2.5 l", 2.5, false},     {" 2.5L ", 2.5, false},
        {"250 ml", 0.25, false},  {"250ML", 0.25, false},    {"0,125 l", 0.125, false},
        {"1000 l", 1000, false},  {"1,5000 l", 1.5, false},  {"1234.567 ml", 1.234567, false},
        {"25 kg", 25, true},      {"500 g", 0.5, true},      {"0.500 kg", 0.5, true},
    };
    for (const Amount& a : kAmounts) {
        SCOPED_TRACE(a.text);
        const auto menge = readPackageSize(a.text);
        ASSERT_TRUE(menge) << menge.error();
        ASSERT_TRUE(*menge);
        EXPECT_DOUBLE_EQ((*menge)->wert, a.wert);
        EXPECT_EQ((*menge)->masse, a.masse);
    }
    // Texts that name no amount in ml, l, g or kg: a label prints them as they stand.
    for (const char* text : {"", "Kanister", "3 Fass", "500", "25 lb", "Kanister 25 l", "l"}) {
        const auto menge = readPackageSize(text);
        ASSERT_TRUE(menge) << text << ": " << menge.error();
        EXPECT_FALSE(*menge) << text;
    }
    struct Refusal {
        std::string_view text;
        std::string_view reason;
    };
    // A single mark with one to three digits before it and exactly three after it is refused as
    // ambiguous. So are several marks, a mark without digits on both sides, and amounts not above
    // zero, including -0. Each refusal states its reason.
    const Refusal kRefusals[] = {
        {"1.000 l", "is ambiguous: \"1.000\" groups digits in one locale and marks decimals in "
                    "another; write \"1000 l\" or \"1 l\""},
        {"1,000 l", "write \"1000 l\" or \"1 l\""},
        {"2.500 ml", "write \"2500 ml\" or \"2.5 ml\""},
        {"100.000 kg", "write \"100000 kg\" or \"100 kg\""},
        {"2,125 l", "write \"2125 l\" or \"2125 ml\""},
        {"2.125 ml", "write \"2125 ml\" or \"2.1250 ml\""},
        {"1.000.000 ml", "has more than one mark in its number"},
        {"1.000,5 l", "has more than one mark in its number"},
        {"1,000.5 l", "has more than one mark in its number"},
        {".5 l", "needs digits on both sides of its decimal mark"},
        {"5, l", "needs digits on both sides of its decimal mark"},
        {"0 l", "gives no amount above zero"},
        {"0,0 ml", "gives no amount above zero"},
        {"0.000 kg", "gives no amount above zero"},
        {"-5 kg", "gives no amount above zero"},
        {" -1,5 l ", "gives no amount above zero"},
        {"-0 g", "gives no amount above zero"},
    };
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.text);
        const auto menge = readPackageSize(r.text);
        ASSERT_FALSE(menge);
        EXPECT_THAT(menge.error(), HasSubstr("the package size \""));
        EXPECT_THAT(menge.error(), HasSubstr(r.reason));
        // Refused text yields no container litres either.
        EXPECT_FALSE(containerLitresFrom(r.text, std::nullopt));
        // Each way the refusal offers to write the size is read without a question.
        const std::string& error = menge.error();
        // Walks every quoted suggestion in the error. For "write \"1000 l\" or \"1 l\"" the first
        // pass finds 'write "', the next finds ' or "', and the loop stops when no further ' or "'
        // follows.
        for (auto at = error.find("write \""); at != std::string::npos;
             at = error.find(" or \"", at)) {
            // Skips to the opening quote, then the substring runs up to the closing quote.
            at = error.find('"', at) + 1;
            const std::string offered = error.substr(at, error.find('"', at) - at);
            const auto read = readPackageSize(offered);
            // Each suggestion must read as an amount, neither refused nor empty.
            EXPECT_TRUE(read && *read) << offered << ": " << (read ? "" : read.error());
        }
    }
}

} // namespace
} // namespace documents
