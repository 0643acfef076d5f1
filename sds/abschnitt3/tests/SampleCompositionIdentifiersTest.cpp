// Every CAS, EC, index and REACH number of a sample sheet's composition table stands whole on
// one line of the sheet, read back from its PDF file line by line as a reader lays the page out.
// Covers every product and locale of both sample deliveries.

#include "sds/SdbKapitel.h"
#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"
#include "sds/tests/SampleSheets.h"

#include "layout/tests/BlattTestSupport.h"
#include "testsupport/PdfText.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace sds {
namespace {

namespace fs = std::filesystem;

// The identifiers a composition table text holds: REACH registration numbers (with or without
// their four last characters), index numbers, EC numbers and CAS numbers.
std::set<std::string> identifikatoren(const std::string& tabelle)
{
    static const std::regex muster(
        R"((^|[^0-9A-Za-z-])(01-[0-9]{10}-[0-9]{2}(-[0-9A-Z]{4})?|[0-9]{3}-[0-9]{3}-[0-9]{2}-[0-9]|[0-9]{3}-[0-9]{3}-[0-9]|[0-9]{2,7}-[0-9]{2}-[0-9])(?![0-9A-Za-z-]))");
    std::set<std::string> gefunden;
    for (auto it = std::sregex_iterator(tabelle.begin(), tabelle.end(), muster);
         it != std::sregex_iterator(); ++it)
        gefunden.insert((*it)[2].str());
    return gefunden;
}

std::size_t anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++n;
    return n;
}

bool leer(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
}

// True when the text holds the identifier cut at a line end: a head of it up to one of its
// hyphens, at the start of a word and followed by a blank or line break.
bool abgeschnitten(const std::string& text, const std::string& id)
{
    for (std::size_t strich = id.find('-'); strich != std::string::npos;
         strich = id.find('-', strich + 1)) {
        const std::string kopf = id.substr(0, strich + 1);
        for (std::size_t p = text.find(kopf); p != std::string::npos; p = text.find(kopf, p + 1)) {
            const std::size_t ende = p + kopf.size();
            const bool wortanfang = p == 0 || leer(text[p - 1]);
            if (wortanfang && (ende == text.size() || leer(text[ende])))
                return true;
        }
    }
    return false;
}

// The composition chapter of the sheet's text, the chapter at `kapitel` (from 0) of its
// outline cut by the headings; the whole text when the sheet has no outline to cut by.
std::string zusammensetzung(const std::string& text, const fs::path& pdf, std::size_t kapitel)
{
    const std::vector<std::string> titel = testsupport::pdfKapitelTitel(pdf);
    if (titel.size() < 4)
        return text;
    // The page text keeps the line structure; headings are found with their blanks collapsed.
    const std::string flach = testsupport::collapsed(text);
    const std::size_t von = flach.find(titel[kapitel]);
    const std::size_t bis = flach.find(titel[kapitel + 1], von == std::string::npos ? 0 : von);
    if (von == std::string::npos || bis == std::string::npos)
        return text;
    // Map the collapsed positions back: count the non-blank characters before each.
    const auto originalPosition = [&](std::size_t flachPos) {
        std::size_t zeichen = 0;
        for (std::size_t i = 0; i < flachPos; ++i)
            zeichen += flach[i] != ' ' ? 1 : 0;
        std::size_t i = 0;
        for (; i < text.size() && zeichen > 0; ++i)
            zeichen -= leer(text[i]) ? 0 : 1;
        return i;
    };
    const std::size_t a = originalPosition(von);
    return text.substr(a, originalPosition(bis) - a);
}

class SampleCompositionIdentifiers : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleCompositionIdentifiers, EveryIdentifierOfTheCompositionTableStandsWholeOnOneLine)
{
    testsupport::TempFolder ordner;
    layout::test::BlattUmgebung u;
    u.module.TabellenSetzen(fs::path(TAVIRO_SAMPLE_DATA_DIR) / "Nordhalde" / GetParam());
    const std::vector<test::SampleSheet> alle = test::sampleSheets(u.module);
    ASSERT_FALSE(alle.empty());
    int gepruefteTabellen = 0;
    for (const test::SampleSheet& b : alle) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        auto datensatz = u.laden(b.kennung, b.locale);
        ASSERT_TRUE(datensatz);
        const auto& k = datensatz->KundenDaten();
        const std::set<std::string> ids = identifikatoren(k.ZusammensetzungGhs);
        if (ids.empty())
            continue;
        const auto klasse = TSdbFactory::InstructionClass(k.SdbTyp);
        ASSERT_TRUE(klasse) << klasse.error();
        auto blatt = (*klasse)(&u.e.settings);
        blatt->SetDatenAnschrift(datensatz, nullptr);
        const fs::path ziel = ordner.path() / (b.kennung + "_" + b.locale + ".pdf");
        const std::string text =
            testsupport::sheetPdfText(*blatt, &u.e.settings, ziel, u.pictures.get());
        ASSERT_FALSE(text.empty());
        // Vietnam puts the composition second, before the hazards.
        const std::string drei = zusammensetzung(text, ziel, k.SdbTyp == 'V' ? 1 : 2);
        ++gepruefteTabellen;
        for (const std::string& id : ids) {
            EXPECT_GE(anzahl(drei, id), anzahl(k.ZusammensetzungGhs, id))
                << id << " does not stand whole wherever the table holds it";
            EXPECT_FALSE(abgeschnitten(drei, id)) << id << " is broken across lines";
        }
    }
    EXPECT_GT(gepruefteTabellen, 0);
}

std::string lieferungName(const ::testing::TestParamInfo<const char*>& lieferung)
{
    std::string name = lieferung.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(SampleDelivery, SampleCompositionIdentifiers,
                         ::testing::Values("Lieferung-2026-11", "Lieferung-2026-05"),
                         lieferungName);

} // namespace
} // namespace sds
