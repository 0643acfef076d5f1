// The check the US and Canadian read-back tests run, on a small record of its own: it finds each
// fault it names (a statement missing, extra or repeated, a class it cannot read) and passes the
// record that gives every statement.

#include "productdata/TKundenStammdaten.h"
#include "testsupport/AssignedPrecautions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sds {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

productdata::TKundenKennzeichnung satz(std::string code, std::string text)
{
    productdata::TKundenKennzeichnung s;
    s.Name = std::move(code);
    s.Text = std::move(text);
    s.SdbAbschnitt2 = true;
    return s;
}

// A flammable vapour that causes drowsiness, with every statement its classes assign; the
// wordings are made up but for the two statements one of which holds the other's.
productdata::TKundenStammdaten schlaefrig()
{
    productdata::TKundenStammdaten r;
    r.Kennung = "NC-9001";
    r.IsoLocale = "en-US";
    r.EinstufungGhs = "Flammable liquids, Category 2\r\n"
                      "Specific target organ toxicity - single exposure, Category 3 (narcotic "
                      "effects)";
    r.GhsHSaetze = {satz("H225", "Highly flammable liquid and vapor."),
                    satz("H336", "May cause drowsiness or dizziness.")};
    char regel = 'a';
    for (const char* code :
         {"P210", "P240", "P241", "P242", "P243", "P261", "P271", "P280", "P303+P361+P353",
          "P304+P340", "P312", "P370+P378", "P403+P235", "P405", "P501"})
        r.GhsPSaetze.push_back(satz(code, std::string("Made-up rule ") + regel++ + "."));
    r.GhsPSaetze.push_back(satz("P233", "Keep container tightly closed."));
    r.GhsPSaetze.push_back(
        satz("P403+P233", "Store in a well-ventilated place. Keep container tightly closed."));
    return r;
}

// The record's statements as a label prints them, code and wording, the wording broken over
// lines; on a sheet after the classes of section 2.1.
std::string gedruckt(const productdata::TKundenStammdaten& r, bool mitKlassen = false)
{
    std::string text = mitKlassen ? r.EinstufungGhs + "\n" : std::string();
    for (const productdata::TKundenKennzeichnung& s : r.GhsPSaetze) {
        std::string wording = s.Text;
        if (const std::size_t blank = wording.find(' '); blank != std::string::npos)
            wording[blank] = '\n';
        text += s.Name + " " + wording + "\n";
    }
    return text;
}

TEST(AssignedPrecautionsCheck, FindsWhatTheRecordOrTheTextLacks)
{
    const productdata::TKundenStammdaten ganz = schlaefrig();
    EXPECT_THAT(testsupport::precautionFaults(ganz, {gedruckt(ganz), true, false}), IsEmpty());
    EXPECT_THAT(testsupport::precautionFaults(ganz, {gedruckt(ganz, true), true, true}), IsEmpty());

    // P312 missing from the record; P271 printed without its code.
    productdata::TKundenStammdaten kurz = ganz;
    std::erase_if(kurz.GhsPSaetze, [](const auto& s) { return s.Name == "P312"; });
    std::string text = gedruckt(kurz);
    text.replace(text.find("P271 "), 5, "");
    EXPECT_THAT(testsupport::precautionFaults(kurz, {text, true, false}),
                ElementsAre("NC-9001 en-US: the code P271 is not printed",
                            "NC-9001 en-US: P312 is not among its statements for section 2"));
    // Without codes the wording alone counts.
    EXPECT_THAT(testsupport::precautionFaults(kurz, {text, false, false}),
                ElementsAre("NC-9001 en-US: P312 is not among its statements for section 2"));
}

// A statement whose wording stands only inside a longer one's is not printed: "Keep container
// tightly closed." within P403+P233.
TEST(AssignedPrecautionsCheck, AWordingInsideALongerOneDoesNotCount)
{
    const productdata::TKundenStammdaten r = schlaefrig();
    productdata::TKundenStammdaten ohne = r;
    std::erase_if(ohne.GhsPSaetze, [](const auto& s) { return s.Name == "P233"; });
    EXPECT_THAT(testsupport::precautionFaults(r, {gedruckt(ohne), false, false}),
                ElementsAre("NC-9001 en-US: the wording of P233 is not printed"));
}

// The classes are those section 2.1 prints: a simple asphyxiant, which has no short name, is
// checked for its hazard statement, and a sheet that leaves a class out is named.
TEST(AssignedPrecautionsCheck, ReadsTheClassesTheSheetPrints)
{
    productdata::TKundenStammdaten r = schlaefrig();
    r.EinstufungGhs += "\r\nSimple asphyxiant\r\nGerm cell mutagenicity, Category 1B";
    r.GhsHSaetze.push_back(satz("H340", "May cause genetic defects."));
    EXPECT_THAT(
        testsupport::precautionFaults(r, {gedruckt(schlaefrig(), true), true, true}),
        ElementsAre("NC-9001 en-US: the class \"Simple asphyxiant\" is not printed",
                    "NC-9001 en-US: the class \"Germ cell mutagenicity, Category 1B\" is not "
                    "printed",
                    "NC-9001 en-US: the table has no row for \"Simple asphyxiant\" with one of "
                    "the record's hazard statements",
                    "NC-9001 en-US: the table names no class printed as \"Germ cell "
                    "mutagenicity, Category 1B\"",
                    "NC-9001 en-US: H340 belongs to no class its sheet prints that the table "
                    "has"));
}

TEST(AssignedPrecautionsCheck, NamesExtraAndRepeatedStatements)
{
    productdata::TKundenStammdaten r = schlaefrig();
    std::string text = gedruckt(r);
    r.GhsPSaetze.push_back(satz("P264", "Made-up rule for hands."));
    r.GhsPSaetze.push_back(satz("P210", "Made-up rule a."));
    text += "P264 Made-up rule for hands.\nP210 Made-up rule a.\nMade-up rule b.\n";
    EXPECT_THAT(testsupport::precautionFaults(r, {text, true, false}),
                ElementsAre("NC-9001 en-US: the wording of P210 is printed 2 times",
                            "NC-9001 en-US: the wording of P240 is printed 2 times",
                            "NC-9001 en-US: P264 is assigned by none of the classes its sheet "
                            "prints",
                            "NC-9001 en-US: P210 stands twice among its statements for section 2"));
}

} // namespace
} // namespace sds
