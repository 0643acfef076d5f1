// The check the US and Canadian read-back tests run, on a small record of its own: it finds each
// fault it names and passes the record that gives every statement.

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
    r.EinstufungGhsKurz = "Flam. Liq. 2; STOT SE 3";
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
// lines.
std::string gedruckt(const productdata::TKundenStammdaten& r)
{
    std::string text;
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
    EXPECT_THAT(testsupport::missingPrecautions(ganz, gedruckt(ganz), true), IsEmpty());

    // P312 missing from the record; P271 printed without its code.
    productdata::TKundenStammdaten kurz = ganz;
    std::erase_if(kurz.GhsPSaetze, [](const auto& s) { return s.Name == "P312"; });
    std::string text = gedruckt(kurz);
    text.replace(text.find("P271 "), 5, "");
    EXPECT_THAT(testsupport::missingPrecautions(kurz, text, true),
                ElementsAre("NC-9001 en-US: the code P271 is not printed",
                            "NC-9001 en-US: P312 is not among its statements for section 2"));
    // Without codes the wording alone counts.
    EXPECT_THAT(testsupport::missingPrecautions(kurz, text, false),
                ElementsAre("NC-9001 en-US: P312 is not among its statements for section 2"));
}

// A statement whose wording stands only inside a longer one's is not printed: "Keep container
// tightly closed." within P403+P233.
TEST(AssignedPrecautionsCheck, AWordingInsideALongerOneDoesNotCount)
{
    const productdata::TKundenStammdaten r = schlaefrig();
    productdata::TKundenStammdaten ohne = r;
    std::erase_if(ohne.GhsPSaetze, [](const auto& s) { return s.Name == "P233"; });
    EXPECT_THAT(testsupport::missingPrecautions(r, gedruckt(ohne), false),
                ElementsAre("NC-9001 en-US: the wording of P233 is not printed"));
}

TEST(AssignedPrecautionsCheck, NamesAClassOrHazardTheTableLacks)
{
    productdata::TKundenStammdaten r = schlaefrig();
    r.EinstufungGhsKurz += "; Muta. 1B";
    r.GhsHSaetze.push_back(satz("H340", "May cause genetic defects."));
    EXPECT_THAT(
        testsupport::missingPrecautions(r, gedruckt(r), true),
        ElementsAre(
            "NC-9001 en-US: the table has no row for \"Muta. 1B\" with one of the record's "
            "hazard statements",
            "NC-9001 en-US: H340 belongs to no class of \"Flam. Liq. 2; STOT SE 3; Muta. 1B\" "
            "that the table has"));
}

} // namespace
} // namespace sds
