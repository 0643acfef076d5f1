// Every sheet of both sample deliveries, in every product and locale, written as PDF/A and read
// back from its file: the identifiers of its composition table stand whole on one line, every
// hazard statement that sections 2 and 3 cite is worded on the sheet, and no text runs past the
// right edge of the text area. Each sheet is written once per process for all the checks:
// writing and reading a sheet costs far more than a check.

#include "sds/SdbKapitel.h"
#include "sds/SdbOrderTable.h"
#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"
#include "sds/tests/SampleSheets.h"

#include "core/IniFile.h"
#include "core/SettingsSections.h"

#include "layout/tests/BlattTestSupport.h"
#include "testsupport/PdfText.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace sds {
namespace {

namespace fs = std::filesystem;

using testsupport::collapsed;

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
// outline's titles cut by the headings; the whole text when the sheet has no outline to cut by.
std::string zusammensetzung(const std::string& text, const std::vector<std::string>& titel,
                            std::size_t kapitel)
{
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

// The text of chapter `kapitel` (from 0) of a sheet's collapsed text, cut by its outline's
// titles; empty when the sheet has no such outline.
std::string kapitelText(const std::string& text, const std::vector<std::string>& titel,
                        std::size_t kapitel)
{
    if (titel.size() < 16 || kapitel + 1 >= titel.size())
        return {};
    const std::size_t von = text.find(titel[kapitel]);
    if (von == std::string::npos)
        return {};
    const std::size_t bis = text.find(titel[kapitel + 1], von + titel[kapitel].size());
    return text.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
}

// A quantity in kilograms or litres, from a number with a unit ("11 kg", "2,5 l", "25 lb").
struct Menge {
    double wert;
    std::string einheit; // "kg" or "l"
};

std::optional<Menge> mengeAus(const std::string& zahl, const std::string& einheit)
{
    std::string z = zahl;
    std::ranges::replace(z, ',', '.');
    const double wert = std::stod(z);
    if (einheit == "kg")
        return Menge{wert, "kg"};
    if (einheit == "g")
        return Menge{wert / 1000, "kg"};
    if (einheit == "lb")
        return Menge{wert * 0.45359237, "kg"};
    if (einheit == "l" || einheit == "L")
        return Menge{wert, "l"};
    if (einheit == "ml" || einheit == "mL")
        return Menge{wert / 1000, "l"};
    return std::nullopt;
}

// Every quantity a text names.
std::vector<Menge> mengen(const std::string& text)
{
    static const std::regex muster(R"((?:^|[^0-9A-Za-z.,])([0-9]+(?:[.,][0-9]+)?) ?(kg|g|lb|mL|ml|l|L)(?![A-Za-z0-9]))");
    std::vector<Menge> gefunden;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), muster);
         it != std::sregex_iterator(); ++it) {
        if (const auto menge = mengeAus((*it)[1].str(), (*it)[2].str()))
            gefunden.push_back(*menge);
    }
    return gefunden;
}

// Hazards for which a product is dangerous goods in every transport mode: flammable, oxidising
// and pressurised gases, flammable liquids, oxidising solids and liquids, and skin corrosion.
bool immerGefahrgut(const std::string& code)
{
    static const std::set<std::string> codes = {"H220", "H221", "H224", "H225", "H226",
                                                "H270", "H271", "H272", "H280", "H281",
                                                "H314"};
    return codes.contains(code);
}

bool hatWortlautliste(char sdbTyp)
{
    const auto tabelle = orderTableFor(sdbTyp);
    return tabelle && std::ranges::find((*tabelle)->pars, TSdbPar::spHTexte) !=
                          (*tabelle)->pars.end();
}

// A sample sheet as written and read back.
struct WrittenSheet {
    std::string kennung;
    std::string locale;
    layout::TOutputInstructionsBlatt::Datensatz datensatz;
    // Whether the print language's catalogue column words the chapter headings.
    bool kapitelPhrasen = false;
    // The text as the reader extracts it, page by page, with its line structure.
    std::string text;
    // The chapter titles of the file's outline.
    std::vector<std::string> titel;
    // The words that end past the right edge of the text area.
    std::vector<std::string> pastRightEdge;
};

class SampleSheetReadBack : public ::testing::TestWithParam<const char*> {
protected:
    // Every sheet of the delivery the test runs for, written on first use.
    const std::vector<WrittenSheet>& sheets() const
    {
        const std::string lieferung = GetParam();
        if (const auto it = s_written.find(lieferung); it != s_written.end())
            return it->second;
        if (!s_folder)
            s_folder = std::make_unique<testsupport::TempFolder>("taviro-sample-sheets");
        std::vector<WrittenSheet>& written = s_written[lieferung];
        layout::test::BlattUmgebung u;
        u.module.TabellenSetzen(testsupport::sampleDataDir() / "Nordhalde" / lieferung);
        for (const test::SampleSheet& b : test::sampleSheets(u.module)) {
            WrittenSheet sheet;
            sheet.kennung = b.kennung;
            sheet.locale = b.locale;
            sheet.datensatz = u.laden(b.kennung, b.locale);
            if (sheet.datensatz) {
                const auto klasse =
                    TSdbFactory::InstructionClass(sheet.datensatz->KundenDaten().SdbTyp);
                EXPECT_TRUE(klasse) << klasse.error();
                if (klasse) {
                    auto blatt = (*klasse)(&u.e.settings);
                    blatt->SetDatenAnschrift(sheet.datensatz, nullptr);
                    sheet.kapitelPhrasen = !blatt->Phrase(kapitelPhrase(2)).empty();
                    const fs::path pdf =
                        s_folder->path() / lieferung / (b.kennung + "_" + b.locale + ".pdf");
                    fs::create_directories(pdf.parent_path());
                    double rechterRand = 0;
                    if (testsupport::writeSheetPdf(*blatt, &u.e.settings, pdf, u.pictures.get(),
                                                   &rechterRand)) {
                        sheet.text = testsupport::pdfText(pdf);
                        sheet.titel = testsupport::pdfKapitelTitel(pdf);
                        sheet.pastRightEdge = testsupport::pdfWordsPast(pdf, rechterRand);
                    }
                }
            }
            written.push_back(std::move(sheet));
        }
        return written;
    }

    static void TearDownTestSuite()
    {
        s_written.clear();
        s_folder.reset();
    }

private:
    static inline std::map<std::string, std::vector<WrittenSheet>> s_written;
    static inline std::unique_ptr<testsupport::TempFolder> s_folder;
};

TEST_P(SampleSheetReadBack, EveryIdentifierOfTheCompositionTableStandsWholeOnOneLine)
{
    const std::vector<WrittenSheet>& alle = sheets();
    ASSERT_FALSE(alle.empty());
    int gepruefteTabellen = 0;
    for (const WrittenSheet& b : alle) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ASSERT_TRUE(b.datensatz);
        const auto& k = b.datensatz->KundenDaten();
        const std::set<std::string> ids = identifikatoren(k.ZusammensetzungGhs);
        if (ids.empty())
            continue;
        ASSERT_FALSE(b.text.empty());
        // Vietnam puts the composition second, before the hazards.
        const std::string drei = zusammensetzung(b.text, b.titel, k.SdbTyp == 'V' ? 1 : 2);
        ++gepruefteTabellen;
        for (const std::string& id : ids) {
            EXPECT_GE(anzahl(drei, id), anzahl(k.ZusammensetzungGhs, id))
                << id << " does not stand whole wherever the table holds it";
            EXPECT_FALSE(abgeschnitten(drei, id)) << id << " is broken across lines";
        }
    }
    EXPECT_GT(gepruefteTabellen, 0);
}

// Headings, values and table cells all wrap within the text area: no word of a sheet, in any
// language, runs past its right edge.
TEST_P(SampleSheetReadBack, NoTextRunsPastTheRightEdgeOfTheTextArea)
{
    const std::vector<WrittenSheet>& alle = sheets();
    ASSERT_FALSE(alle.empty());
    for (const WrittenSheet& b : alle) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ASSERT_FALSE(b.text.empty());
        for (const std::string& wort : b.pastRightEdge)
            ADD_FAILURE() << wort;
    }
}

TEST_P(SampleSheetReadBack, EveryStatementCitedInSectionsTwoAndThreeIsWorded)
{
    const std::vector<WrittenSheet>& alle = sheets();
    ASSERT_FALSE(alle.empty());
    for (const WrittenSheet& b : alle) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ASSERT_TRUE(b.datensatz);
        const auto& k = b.datensatz->KundenDaten();
        const std::string text = collapsed(b.text);
        ASSERT_FALSE(text.empty());

        const std::vector<std::string>& titel = b.titel;
        // A print language whose catalogue column has no chapter headings yet gives no outline
        // to cut the text by.
        if (titel.empty() && !b.kapitelPhrasen)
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

// Words a sheet's language does not use: the East Asian sheets name their sections "第N部分"
// (zh-CN), "第N項" (zh-TW), "項目N" (ja) and "N항" (ko), so a cross-reference in the words of a
// book's chapter ("第7章", "7장") names something the sheet does not have; French sheets write
// DL50, CL50 and OCDE where English ones write LD50, LC50 and OECD.
TEST_P(SampleSheetReadBack, CrossReferencesAndToxicityTermsAreThoseOfTheSheetsLanguage)
{
    struct ForeignWords {
        const char* localePrefix;
        std::regex pattern;
    };
    const ForeignWords kForeignWords[] = {
        {"zh", std::regex("第(?:[0-9]|一|二|三|四|五|六|七|八|九|十)+章")},
        {"ja", std::regex("第[0-9]+章")},
        {"ko", std::regex("[0-9]+장")},
        {"fr", std::regex("\\b(?:LD50|LC50|OECD)\\b")},
        // German abbreviations: English writes "approx.", "or", "if applicable", "e.g.".
        {"en", std::regex("(?:^|[^A-Za-z])(?:ca|bzw|ggf|usw|evtl|inkl)\\. |\\bz\\. ?B\\.")},
        // The Ukrainian sheet classifies under Ukraine's technical regulation, not under CLP.
        {"uk", std::regex("1272/2008")},
    };
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        for (const ForeignWords& w : kForeignWords) {
            if (!b.locale.starts_with(w.localePrefix))
                continue;
            SCOPED_TRACE(b.kennung + " " + b.locale);
            ++geprueft;
            std::smatch treffer;
            const std::string text = collapsed(b.text);
            EXPECT_FALSE(std::regex_search(text, treffer, w.pattern))
                << "\"" << treffer.str() << "\" in: "
                << text.substr(treffer.position() > 40 ? treffer.position() - 40 : 0, 120);
        }
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// GOST 32419 names the hazard classes and categories in Russian: a Russian sheet's hazards
// section holds none of the abbreviations of the EU regulation.
TEST_P(SampleSheetReadBack, RussianHazardsSectionNamesTheClassesInRussian)
{
    static const std::regex euKuerzel(
        R"(\b(?:Flam\. (?:Liq|Gas|Sol)\.|Eye (?:Irrit|Dam)\.|Skin (?:Corr|Irrit|Sens)\.|STOT (?:SE|RE)|Acute Tox\.|Aquatic (?:Acute|Chronic)|Met\. Corr\.|Ox\. (?:Liq|Sol)\.|Press\. Gas|Resp\. Sens\.|Asp\. Tox\.|Muta\.|Carc\.|Repr\.))");
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        if (!b.locale.starts_with("ru"))
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const std::string zwei = kapitelText(collapsed(b.text), b.titel, 1);
        ASSERT_FALSE(zwei.empty());
        ++geprueft;
        std::smatch treffer;
        EXPECT_FALSE(std::regex_search(zwei, treffer, euKuerzel))
            << "\"" << treffer.str() << "\" in: "
            << zwei.substr(treffer.position() > 40 ? treffer.position() - 40 : 0, 120);
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// A product classified for a hazard that makes it dangerous goods (its label carries the
// pictogram) has a UN number in every mode and its sheet prints it in section 14; no record
// remarks that such a product is no dangerous good.
TEST_P(SampleSheetReadBack, ProductsWhoseHazardsAreDangerousGoodsPrintTheirUnNumber)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ASSERT_TRUE(b.datensatz);
        const auto& k = b.datensatz->KundenDaten();
        std::set<std::string> codes = zitierteCodes(k.EinstufungGhs);
        // The statements of raw materials are there for their wording in section 16 alone.
        for (const auto& satz : k.GhsHSaetze) {
            if (!satz.AusRohstoff)
                codes.insert(satz.Name);
        }
        const auto gefahr = std::ranges::find_if(codes, immerGefahrgut);
        if (gefahr == codes.end())
            continue;
        ++geprueft;
        SCOPED_TRACE(*gefahr);
        for (const std::string* un : {&k.LandUnNummer, &k.SeeUnNummer, &k.LuftUnNummer})
            EXPECT_FALSE(un->empty()) << "no UN number for a mode";
        for (const std::string* kein : {&k.LandSonst, &k.SeeSonst, &k.LuftSonst})
            EXPECT_TRUE(kein->empty()) << "remark on a dangerous good: " << *kein;
        const std::string vierzehn = kapitelText(collapsed(b.text), b.titel, 13);
        if (vierzehn.empty() || k.LandUnNummer.empty())
            continue;
        // The UN number's digits, whichever way the format writes "UN 1719" or "UN1719".
        const std::string ziffern = k.LandUnNummer.substr(k.LandUnNummer.size() - 4);
        EXPECT_NE(vierzehn.find(ziffern), std::string::npos)
            << k.LandUnNummer << " is not in section 14: " << vierzehn.substr(0, 300);
    }
    EXPECT_GT(geprueft, 0);
}

// A quantity in a product's name ("Propane in gas cylinders (11 kg)") is the package size the
// delivery prints on its labels.
TEST_P(SampleSheetReadBack, QuantitiesInProductNamesAreThePrintedPackageSize)
{
    // The delivery's presets as shipped: tests of the labels may write to the built copy.
    const fs::path ini = testsupport::sourceDir() / "resources" / "sample-data" / "Nordhalde" /
                         GetParam() / "Taviro.ini";
    if (!fs::exists(ini))
        GTEST_SKIP() << "the delivery presets no package sizes";
    core::IniFile einstellungen(ini);
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ASSERT_TRUE(b.datensatz);
        const auto gebinde = einstellungen.value(core::kTaviroLabelPackageSize, b.kennung);
        if (!gebinde)
            continue;
        const std::vector<Menge> gedruckt = mengen(*gebinde);
        ASSERT_EQ(gedruckt.size(), 1u) << *gebinde;
        for (const auto& name : b.datensatz->KundenDaten().Stoffnamen) {
            for (const Menge& m : mengen(name.Stoffname)) {
                ++geprueft;
                EXPECT_EQ(m.einheit, gedruckt[0].einheit) << name.Stoffname;
                EXPECT_LE(std::abs(m.wert - gedruckt[0].wert), 0.02 * gedruckt[0].wert)
                    << "\"" << name.Stoffname << "\" beside the printed " << *gebinde;
            }
        }
    }
    EXPECT_GT(geprueft, 0);
}

std::string lieferungName(const ::testing::TestParamInfo<const char*>& lieferung)
{
    std::string name = lieferung.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(SampleDelivery, SampleSheetReadBack,
                         ::testing::Values("Lieferung-2026-11", "Lieferung-2026-05"),
                         lieferungName);

} // namespace
} // namespace sds
