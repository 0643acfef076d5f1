#include "sds/tests/SampleSheetPdf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sds {
namespace {

// Sample products' sheets written as PDF/A and read back as text, all pages in order; each
// sheet written once for the tests of the suite.
class Abschnitt3Pdf : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_sheets = std::make_unique<test::SampleSheetTexts>("taviro-abschnitt3");
    }
    static void TearDownTestSuite() { s_sheets.reset(); }

    static const std::string& pdfText(const std::string& kennung, const std::string& locale)
    {
        return s_sheets->text(kennung, locale);
    }

private:
    static inline std::unique_ptr<test::SampleSheetTexts> s_sheets;
};

struct Abschnitt3PdfFall {
    const char* kennung;
    const char* locale;
    const char* kapitel;                     // the chapter of section 3
    std::vector<std::string> identifikation; // section 3 from its chapter on
    std::vector<std::string> zellen;         // composition cells in reading order
};

TEST_F(Abschnitt3Pdf, SectionThreeReadsBackWithIdentifiersAndCompositionInOrder)
{
    // Long cells wrap inside their column; the cells named here, identifiers above all, stand
    // whole on one line.
    const Abschnitt3PdfFall faelle[] = {
        {"NC-1001",
         "en-GB",
         "SECTION 3: Composition/information on ingredients",
         {"3.1 Substances", "CAS-Number:", "67-64-1", "EC-number:", "200-662-2",
          "EU index number:", "606-001-00-8"},
         {"Hazardous ingredients:", "Substance", "EC No.", "Index No.", "Acetone", "67-64-1",
          "200-662-2", "606-001-00-8", "01-2119471330-49-XXXX", "Flam. Liq. 2, H225",
          "Full text of H- and EUH-statements: see section 16.",
          "Customs tariff number:", "2914 11 00"}},
        {"NC-1001",
         "de-DE",
         "ABSCHNITT 3: Zusammensetzung/Angaben zu Bestandteilen",
         {"3.1 Stoffe", "Chemische Charakterisierung:", "Stoff; C3H6O", "CAS-Nummer:", "67-64-1",
          "EG-Nummer:", "200-662-2", "EU-Indexnummer:", "606-001-00-8"},
         {"Gefährliche Inhaltsstoffe:", "Aceton", "67-64-1", "200-662-2", "606-001-00-8",
          "Wortlaut der H- und EUH-Sätze: siehe Abschnitt 16.", "2914 11 00"}},
        {"NC-3001",
         "en-GB",
         "SECTION 3: Composition/information on ingredients",
         {"3.1 Substances: not applicable", "3.2 Mixtures"},
         {"Hazardous ingredients:", "Substance", "CAS No.", "1330-20-7", "123-86-4", "108-65-6",
          "Ethylbenzene", "100-41-4", "Full text of H- and EUH-statements: see section 16.",
          "3208 10 90"}},
        {"NC-3001",
         "de-DE",
         "ABSCHNITT 3: Zusammensetzung/Angaben zu Bestandteilen",
         {"3.1 Stoffe: nicht anwendbar", "3.2 Gemische", "Chemische Charakterisierung:"},
         {"Gefährliche Inhaltsstoffe:", "1330-20-7", "123-86-4", "108-65-6", "100-41-4",
          "Wortlaut der H- und EUH-Sätze: siehe Abschnitt 16.", "3208 10 90"}},
    };
    for (const Abschnitt3PdfFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.kennung) + " " + fall.locale);
        const std::string& text = pdfText(fall.kennung, fall.locale);
        EXPECT_TRUE(testsupport::inOrder(text, fall.kapitel, fall.identifikation));
        EXPECT_TRUE(testsupport::inOrder(text, fall.kapitel, fall.zellen));
    }
}

TEST_F(Abschnitt3Pdf, MixtureShowsItsUfiInTheEuFormats)
{
    for (const char* locale : {"en-GB", "de-DE"}) {
        SCOPED_TRACE(locale);
        const std::string& text = pdfText("NC-3001", locale);
        EXPECT_TRUE(testsupport::inOrder(text, "UFI:", {"FN98-3064-100M-YHMP"}));
    }
}

} // namespace
} // namespace sds
