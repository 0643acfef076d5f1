// Every hazard statement that sections 2 and 3 of a sample sheet cite is worded on the sheet, read
// back from its PDF file: in the wording list of section 16, or, in the formats whose section 16
// has no such list, in the label elements of section 2. Covers every product
// and locale of both sample deliveries, so the sample data cannot drift from it.

#include "sds/SdbKapitel.h"
#include "sds/SdbOrderTable.h"
#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"
#include "sds/tests/SampleSheets.h"

#include "layout/tests/BlattTestSupport.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/PdfText.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace sds {
namespace {

using testsupport::collapsed;

namespace fs = std::filesystem;

// The H and EUH codes a text cites; combined codes ("H300+H310") count one by one.
std::set<std::string> zitierteCodes(const std::string& text)
{
    static const std::regex code(R"((^|[^A-Za-z0-9])((EU)?H[0-9]{3}[A-Za-z]{0,2})(?![0-9]))");
    std::set<std::string> codes;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), code);
         it != std::sregex_iterator(); ++it)
        codes.insert((*it)[2].str());
    return codes;
}

bool hatWortlautliste(char sdbTyp)
{
    const auto tabelle = orderTableFor(sdbTyp);
    return tabelle && std::ranges::find((*tabelle)->pars, TSdbPar::spHTexte) !=
                          (*tabelle)->pars.end();
}

class SampleStatementWording : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("taviro-wording-" + std::to_string(::getpid()) + "-" + GetParam());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
};

TEST_P(SampleStatementWording, EveryStatementCitedInSectionsTwoAndThreeIsWorded)
{
    layout::test::BlattUmgebung u;
    u.module.TabellenSetzen(testsupport::sampleDataDir() / "Nordhalde" / GetParam());
    const std::vector<test::SampleSheet> alle = test::sampleSheets(u.module);
    ASSERT_FALSE(alle.empty());
    for (const test::SampleSheet& b : alle) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        auto datensatz = u.laden(b.kennung, b.locale);
        ASSERT_TRUE(datensatz);
        const auto& k = datensatz->KundenDaten();
        const auto klasse = TSdbFactory::InstructionClass(k.SdbTyp);
        ASSERT_TRUE(klasse) << klasse.error();
        auto blatt = (*klasse)(&u.e.settings);
        blatt->SetDatenAnschrift(datensatz, nullptr);
        const fs::path ziel = m_dir / (b.kennung + "_" + b.locale + ".pdf");
        const std::string text =
            collapsed(testsupport::sheetPdfText(*blatt, &u.e.settings, ziel, u.pictures.get()));
        ASSERT_FALSE(text.empty());

        const std::vector<std::string> titel = testsupport::pdfKapitelTitel(ziel);
        // A print language whose catalogue column has no chapter headings yet gives no outline
        // to cut the text by.
        if (titel.empty() && blatt->Phrase(kapitelPhrase(2)).empty())
            continue;
        // Sixteen sections, then on EU sheets a chapter per exposure scenario of the annex.
        ASSERT_GE(titel.size(), 16u);
        const std::size_t abschnitt2 = text.find(titel[1]);
        const std::size_t abschnitt4 = text.find(titel[3], abschnitt2);
        const std::size_t abschnitt16 = text.find(titel[15], abschnitt4);
        ASSERT_NE(abschnitt2, std::string::npos);
        ASSERT_NE(abschnitt4, std::string::npos);
        ASSERT_NE(abschnitt16, std::string::npos);
        const std::string zweiUndDrei = text.substr(abschnitt2, abschnitt4 - abschnitt2);
        const std::string sechzehn = text.substr(abschnitt16);

        const bool liste = hatWortlautliste(k.SdbTyp);
        for (const std::string& code : zitierteCodes(zweiUndDrei)) {
            if (liste) {
                EXPECT_NE(sechzehn.find(code + " = "), std::string::npos)
                    << code << " is cited but not worded in section 16";
                continue;
            }
            // Without a list the label elements word the statement (with or without its code).
            const auto satz = std::ranges::find(k.GhsHSaetze, code,
                                                &productdata::TKundenKennzeichnung::Name);
            const bool gedruckt = satz != k.GhsHSaetze.end() && !satz->Text.empty() &&
                                  zweiUndDrei.find(collapsed(satz->Text)) != std::string::npos;
            EXPECT_TRUE(gedruckt) << code << " is cited but not worded in section 2";
        }
    }
}

std::string lieferungName(const ::testing::TestParamInfo<const char*>& lieferung)
{
    std::string name = lieferung.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(SampleDelivery, SampleStatementWording,
                         ::testing::Values("Lieferung-2026-11", "Lieferung-2026-05"),
                         lieferungName);

} // namespace
} // namespace sds
