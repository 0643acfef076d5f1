// Every sheet of both sample deliveries, in every product and locale, written as PDF/A and read
// back from its file: the identifiers of its composition table stand whole on one line, every
// hazard statement that sections 2 and 3 cite is worded on the sheet, and no text runs past the
// right edge of the text area. Each sheet is written once per process for all the checks:
// writing and reading a sheet costs far more than a check.

#include "core/NumberStyle.h"
#include "core/TLocaleRes.h"
#include "layout/TXmlTabelle.h"
#include "layout/WordBreak.h"
#include "platform/text/Utf8.h"
#include "sds/SdbKapitel.h"
#include "sds/SdbTyp.h"
#include "sds/SdbOrderTable.h"
#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt11/HazardClasses.h"
#include "sds/tests/BareHeadings.h"
#include "sds/tests/NationalItems.h"
#include "sds/tests/SampleSheets.h"

#include "core/IniFile.h"
#include "core/SettingsSections.h"

#include "layout/tests/BlattTestSupport.h"
#include "testsupport/AssignedPrecautions.h"
#include "testsupport/PdfText.h"
#include "testsupport/SgaSpanish.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/SweepCases.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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
    // The text of the pages between header and foot, and the file's outline.
    std::string body;
    std::vector<testsupport::OutlineEntry> outline;
};

class SampleSheetReadBack : public ::testing::TestWithParam<const char*> {
protected:
    // Every sheet of the delivery the test runs for, written on first use.
    const std::vector<WrittenSheet>& sheets() const { return sheetsOf(GetParam()); }

    // Every sheet of a sample delivery, written on first use.
    static const std::vector<WrittenSheet>& sheetsOf(const std::string& lieferung)
    {
        if (const auto it = s_written.find(lieferung); it != s_written.end())
            return it->second;
        if (!s_folder)
            s_folder = std::make_unique<testsupport::TempFolder>("taviro-sample-sheets");
        std::vector<WrittenSheet>& written = s_written[lieferung];
        layout::test::BlattUmgebung u;
        u.module.TabellenSetzen(testsupport::sampleCustomerDir() / lieferung);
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
                    double fuss = 0;
                    double kopf = 0;
                    if (testsupport::writeSheetPdf(*blatt, &u.e.settings, pdf, u.pictures.get(),
                                                   &rechterRand, &fuss, &kopf)) {
                        sheet.text = testsupport::pdfText(pdf);
                        sheet.titel = testsupport::pdfKapitelTitel(pdf);
                        sheet.pastRightEdge = testsupport::pdfWordsPast(pdf, rechterRand);
                        sheet.body = testsupport::pdfTextBetween(pdf, kopf, fuss);
                        sheet.outline = testsupport::pdfOutline(pdf);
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

// The cell texts of a record's table text, headings and body cells alike, as printed: a number
// ("{dec 99,5}") or range ("{dec2 95_97}") with its value; cells with other parameters are
// left out.
std::vector<std::string> zellenTexte(const std::string& tabelle)
{
    static const std::regex zelle(R"(<!\[CDATA\[([^\]]*)\]\]>)");
    static const std::regex zahl(R"(\{dec2? ([^}]*)\})");
    std::vector<std::string> texte;
    for (auto it = std::sregex_iterator(tabelle.begin(), tabelle.end(), zelle);
         it != std::sregex_iterator(); ++it) {
        std::string text = std::regex_replace((*it)[1].str(), zahl, "$1");
        std::ranges::replace(text, '_', '-');
        if (text.find('{') == std::string::npos)
            texte.push_back(std::move(text));
    }
    return texte;
}

// A text as compared across the reader's line structure: without blanks, the decimal comma
// and point alike.
std::string vergleichbar(const std::string& text)
{
    std::string ergebnis;
    for (const char c : text) {
        if (!leer(c))
            ergebnis += c == ',' ? '.' : c;
    }
    return ergebnis;
}

// Chinese, Japanese and Korean composition tables widen a narrow column for a heading or value
// of a few characters rather than break it: every such cell stands whole on one line of the
// table, as often as the table holds it.
TEST_P(SampleSheetReadBack, ShortCellsOfTheCompositionTableStandOnOneLine)
{
    int gepruefteTabellen = 0;
    for (const WrittenSheet& b : sheets()) {
        if (!b.locale.starts_with("ja") && !b.locale.starts_with("zh") &&
            !b.locale.ends_with("-KR"))
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ASSERT_TRUE(b.datensatz);
        const auto& k = b.datensatz->KundenDaten();
        const std::vector<std::string> zellen = zellenTexte(k.ZusammensetzungGhs);
        const auto erste = std::ranges::find_if(zellen, [](const std::string& z) {
            return !vergleichbar(z).empty();
        });
        if (erste == zellen.end())
            continue;
        // The table's lines: from the one that begins with its first heading to the chapter's
        // end.
        std::vector<std::string> zeilen;
        std::istringstream kapitel(zusammensetzung(b.text, b.titel, 2));
        for (std::string zeile; std::getline(kapitel, zeile);) {
            const std::string z = vergleichbar(zeile);
            if (!zeilen.empty() || z.starts_with(vergleichbar(*erste)))
                zeilen.push_back(z);
        }
        ASSERT_FALSE(zeilen.empty()) << "no line begins with " << *erste;
        ++gepruefteTabellen;
        std::map<std::string, std::size_t> kurze;
        for (const std::string& zelle : zellen) {
            std::size_t zeichen = 0;
            for (std::size_t pos = 0; pos < zelle.size(); ++zeichen)
                platform::nextCodePointOrReplacement(zelle, pos);
            if (zeichen <= layout::kKurzerZellenText && vergleichbar(zelle).size() > 0)
                ++kurze[vergleichbar(zelle)];
        }
        for (const auto& [text, oft] : kurze) {
            std::size_t ganz = 0;
            for (const std::string& zeile : zeilen)
                ganz += anzahl(zeile, text);
            EXPECT_GE(ganz, oft) << "\"" << text << "\" is broken across lines";
        }
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(gepruefteTabellen, 0);
    }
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

// The data a product's record holds in one language are data of the product: every sheet of
// the product that prints the item gives them rather than "no data available" (the derived
// no-effect levels and the other hazards that do not lead to classification).
TEST_P(SampleSheetReadBack, ItemsThatOneRecordOfAProductFillsAreFilledOnEachOfItsSheets)
{
    struct Item {
        std::string productdata::TKundenStammdaten::*feld;
        int labelPhrase; // 0: the label below
        const char* label;
    };
    const Item kItems[] = {
        {&productdata::TKundenStammdaten::DNEL, 0, "DNEL/DMEL:"},
        {&productdata::TKundenStammdaten::PNEC, 0, "PNEC:"},
        {&productdata::TKundenStammdaten::ToxizitaetMensch, 1199, nullptr},
    };
    std::map<std::string, std::set<const Item*>> gefuellt;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        for (const Item& item : kItems) {
            if (!(b.datensatz->KundenDaten().*item.feld).empty())
                gefuellt[b.kennung].insert(&item);
        }
    }
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        const std::string keineDaten(sprache.LoadString(708));
        const std::string text = collapsed(b.text);
        for (const Item* item : gefuellt[b.kennung]) {
            const std::string label = item->label != nullptr
                                          ? std::string(item->label)
                                          : std::string(sprache.LoadString(item->labelPhrase));
            for (std::size_t pos = text.find(label); pos != std::string::npos;
                 pos = text.find(label, pos + 1)) {
                ++geprueft;
                const std::size_t danach = text.find_first_not_of(' ', pos + label.size());
                if (danach == std::string::npos)
                    continue;
                EXPECT_NE(text.compare(danach, keineDaten.size(), keineDaten), 0)
                    << label << " says \"" << keineDaten << "\" although the product's data hold it";
            }
        }
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// The US, Canadian, Mexican, Argentine, Chilean and Singaporean rules ask for every
// precautionary statement assigned to each hazard class and category, not the EU's short
// selection: section 2 of each such sheet prints its classes and
// gives every statement they assign, worded, and with its code where the format prints codes
// (the USA, Argentine and Chilean formats print none), none beyond them and none twice.
TEST_P(SampleSheetReadBack, SheetsGiveEveryPrecautionaryStatementTheirRulesAssign)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const auto& k = b.datensatz->KundenDaten();
        if (testsupport::kEveryPrecautionFormats.find(k.SdbTyp) == std::string_view::npos)
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const std::string zwei = kapitelText(collapsed(b.text), b.titel, 1);
        ASSERT_FALSE(zwei.empty());
        ++geprueft;
        const bool codes = std::string_view("Ael").find(k.SdbTyp) == std::string_view::npos;
        for (const std::string& fehler : testsupport::precautionFaults(k, {zwei, codes, true}))
            ADD_FAILURE() << fehler;
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// A record that gives both explosion limits has each named on the sheet as the lower and the
// upper one, in the sheet's language, whatever the format.
TEST_P(SampleSheetReadBack, BothExplosionLimitsAreNamedLowerAndUpper)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const auto& k = b.datensatz->KundenDaten();
        if (k.UegText.empty() || k.OegText.empty())
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ++geprueft;
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        const std::string text = collapsed(b.text);
        for (const int name : {172, 175}) {
            const std::string benannt = std::string(sprache.LoadString(name)) + ":";
            EXPECT_NE(text.find(benannt), std::string::npos) << "no \"" << benannt << "\"";
        }
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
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

// Whether the digits end in the check digit of a Russian taxpayer number (ИНН): ten digits for
// an organisation, twelve for a person.
bool innPruefzifferRichtig(const std::string& ziffern)
{
    const auto pruefziffer = [&](std::initializer_list<int> gewichte) {
        int summe = 0;
        std::size_t i = 0;
        for (const int g : gewichte)
            summe += g * (ziffern[i++] - '0');
        return static_cast<char>('0' + summe % 11 % 10);
    };
    if (ziffern.size() == 10)
        return ziffern[9] == pruefziffer({2, 4, 10, 3, 5, 9, 4, 6, 8});
    if (ziffern.size() == 12)
        return ziffern[10] == pruefziffer({7, 2, 4, 10, 3, 5, 9, 4, 6, 8}) &&
               ziffern[11] == pruefziffer({3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8});
    return false;
}

// Whether the digits end in the check digit of an OKPO code (eight digits for an organisation):
// weights 1 to 7 modulo 11, on 10 weights 3 to 9, on 10 again 0.
bool okpoPruefzifferRichtig(const std::string& ziffern)
{
    if (ziffern.size() != 8)
        return false;
    const auto summe = [&](int ersteGewicht) {
        int s = 0;
        for (std::size_t i = 0; i < 7; ++i)
            s += (ersteGewicht + static_cast<int>(i)) * (ziffern[i] - '0');
        return s % 11;
    };
    int rest = summe(1);
    if (rest == 10)
        rest = summe(3) % 10;
    return ziffern[7] == static_cast<char>('0' + rest);
}

// A Russian sheet names GOST 30333 in the edition its format follows wherever it names the
// standard: the 2022 edition in the current format, the 2007 edition in the format before 2025
// ('r', kept for sheets issued under that edition); and the codes of its applicant are well
// formed: the taxpayer number with its check digit, the OKPO code with eight digits and its
// check digit, no placeholder.
TEST_P(SampleSheetReadBack, RussianSheetsCiteTheCurrentGostAndWellFormedCompanyCodes)
{
    static const std::regex ausgabe(R"(30333-([0-9]{4}))");
    static const std::regex inn(R"(ИНН:? *([0-9X]+))");
    static const std::regex okpo(R"(ОКПО:? *([0-9X]+))");
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        if (!b.locale.starts_with("ru"))
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const std::string text = collapsed(b.text);
        ++geprueft;
        int zitate = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), ausgabe);
             it != std::sregex_iterator(); ++it, ++zitate)
            EXPECT_EQ((*it)[1].str(), b.datensatz->KundenDaten().SdbTyp == 'r' ? "2007" : "2022")
                << "GOST " << it->str();
        EXPECT_GT(zitate, 0) << "the sheet does not name its standard";
        for (auto it = std::sregex_iterator(text.begin(), text.end(), inn);
             it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(innPruefzifferRichtig((*it)[1].str())) << it->str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), okpo);
             it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(okpoPruefzifferRichtig((*it)[1].str())) << it->str();
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// The blank-collapsed text of the sheet from the heading of chapter `von` (from 0) to that of
// chapter `bis`, or to the end; empty when the outline does not have them.
std::string kapitelText(const WrittenSheet& b, std::size_t von, std::size_t bis)
{
    const std::string text = collapsed(b.text);
    if (b.titel.size() <= von)
        return {};
    const std::size_t anfang = text.find(b.titel[von]);
    if (anfang == std::string::npos)
        return {};
    // The last chapter runs to the end of the sheet.
    const std::size_t ende =
        bis < b.titel.size() ? text.find(b.titel[bis], anfang) : std::string::npos;
    return text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

std::string umgebung(const std::string& text, std::size_t pos)
{
    if (pos >= text.size())
        return {};
    const std::size_t von = pos > 60 ? pos - 60 : 0;
    return text.substr(von, 160);
}

// A label of the catalogue without its colon, half or full width ("Aspiration hazard",
// "急性毒性").
std::string ohneDoppelpunkt(std::string_view label)
{
    for (const std::string_view doppelpunkt : {":", "："}) {
        if (label.ends_with(doppelpunkt))
            label.remove_suffix(doppelpunkt.size());
    }
    return std::string(label);
}

// Where the word stands in the text as a whole word, upper or lower case alike.
std::optional<std::size_t> ganzesWort(const std::string& text, const std::string& wort)
{
    const std::regex muster("(^|[^A-Za-z])(" + wort + ")(?![A-Za-z])", std::regex::icase);
    std::smatch treffer;
    if (!std::regex_search(text, treffer, muster))
        return std::nullopt;
    return static_cast<std::size_t>(treffer.position(2));
}

// English words of the phrase catalogue that a sheet in another language must not print: a word
// of the English text of one of these phrases is foreign to a language whose own text of the
// phrase does not hold it ("Substance" is French as well, "applicable" too).
constexpr int kEnglischePhrasen[] = {
    295, // Substances
    579, // Mixtures
    724, // Substance/mixture
    708, // No data available
    521, // not applicable
};

std::vector<std::string> fremdeEnglischeWoerter(const std::string& locale)
{
    core::TLocaleRes englisch;
    englisch.SetLocale("en-GB");
    core::TLocaleRes eigen;
    eigen.SetLocale(locale);
    std::vector<std::string> woerter;
    static const std::regex wort("[A-Za-z]{6,}");
    for (const int phrase : kEnglischePhrasen) {
        const std::string eigenerText(eigen.LoadString(phrase));
        if (eigenerText.empty())
            continue;
        const std::string englischerText(englisch.LoadString(phrase));
        for (auto it = std::sregex_iterator(englischerText.begin(), englischerText.end(), wort);
             it != std::sregex_iterator(); ++it) {
            if (!ganzesWort(eigenerText, it->str()) &&
                std::ranges::find(woerter, it->str()) == woerter.end())
                woerter.push_back(it->str());
        }
    }
    return woerter;
}

TEST_P(SampleSheetReadBack, NoSheetOutsideEnglishPrintsAnEnglishWordOfTheCatalogue)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        if (b.locale.starts_with("en-"))
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const std::string text = collapsed(b.text);
        for (const std::string& wort : fremdeEnglischeWoerter(b.locale)) {
            ++geprueft;
            if (const auto pos = ganzesWort(text, wort))
                ADD_FAILURE() << "\"" << wort << "\" in: " << umgebung(text, *pos);
        }
    }
    EXPECT_GT(geprueft, 0);
}

// The CLP codes of the hazard classes ("Flam. Liq.", "Eye Irrit.", "STOT SE").
constexpr std::string_view kClpKlassencodes[] = {
    "Unst. Expl.",  "Flam. Gas",   "Flam. Liq.",  "Flam. Sol.",    "Press. Gas",
    "Ox. Gas",      "Ox. Liq.",    "Ox. Sol.",    "Self-react.",   "Pyr. Liq.",
    "Pyr. Sol.",    "Self-heat.",  "Water-react.", "Org. Perox.",  "Met. Corr.",
    "Acute Tox.",   "Skin Corr.",  "Skin Irrit.", "Eye Dam.",      "Eye Irrit.",
    "Resp. Sens.",  "Skin Sens.",  "Muta.",       "Carc.",         "Repr.",
    "STOT SE",      "STOT RE",     "Asp. Tox.",   "Aquatic Acute", "Aquatic Chronic",
};

// Sheets in a format that names hazard classes in words print no CLP class code in sections 2
// and 3: the classification of the product, and that of its ingredients where the composition
// gives one (the USA formats in the classes of the hazard communication standard).
TEST_P(SampleSheetReadBack, FormatsThatNameHazardClassesPrintNoClpCodes)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const char typ = b.datensatz->KundenDaten().SdbTyp;
        if (!namesHazardClasses(typ))
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const std::string text = kapitelText(b, 1, 3);
        ASSERT_FALSE(text.empty());
        ++geprueft;
        for (const std::string_view code : kClpKlassencodes) {
            const std::size_t pos = text.find(code);
            EXPECT_EQ(pos, std::string::npos) << "\"" << code << "\" in: " << umgebung(text, pos);
        }
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// Mexico, Argentina and Chile take the Spanish of the UN GHS (SGA), Spain that of the EU
// regulation: the record of each sheet of those three locales words its pictograms, statements
// and classes as the SGA does, the sheet prints each statement in that wording, heads the
// classes of section 11 with the SGA's names and holds no wording of the EU regulation's
// Spanish anywhere (testsupport/data/sga-spanish.txt).
TEST_P(SampleSheetReadBack, SpanishSheetsOfTheAmericasReadTheUnGhsWording)
{
    std::set<std::string> geprueft;
    for (const WrittenSheet& b : sheets()) {
        if (!testsupport::takesSgaSpanish(b.locale))
            continue;
        ASSERT_TRUE(b.datensatz);
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ASSERT_FALSE(b.text.empty());
        geprueft.insert(b.locale);
        const productdata::TKundenStammdaten& k = b.datensatz->KundenDaten();
        for (const std::string& fehler : testsupport::sgaSpanishRecordFaults(k))
            ADD_FAILURE() << fehler;
        for (const std::string& fehler : testsupport::sgaSpanishPrintFaults(k, b.text))
            ADD_FAILURE() << fehler;
        const abschnitt11::ClassListing* listing = abschnitt11::classListingFor(k.SdbTyp);
        ASSERT_TRUE(listing);
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        for (const abschnitt11::HazardClass klasse : listing->classes) {
            const std::string name =
                ohneDoppelpunkt(sprache.LoadString(abschnitt11::classNamePhrase(klasse)));
            EXPECT_TRUE(testsupport::isSgaClassName(name)) << "section 11 heads a class " << name;
        }
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_EQ(geprueft, (std::set<std::string>{"es-AR", "es-CL", "es-MX"}));
    }
}

// The hazard communication standard (Appendix D) asks section 11 of a USA sheet whether the
// chemical is listed as a carcinogen by NTP, IARC or OSHA.
TEST_P(SampleSheetReadBack, UsaSheetsStateTheCarcinogenListings)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        if (!sdbTypIn(b.datensatz->KundenDaten().SdbTyp, kAmericanCodes))
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const std::string elf = kapitelText(b, 10, 11);
        ASSERT_FALSE(elf.empty());
        ++geprueft;
        for (const char* liste : {"NTP", "IARC", "OSHA"})
            EXPECT_TRUE(ganzesWort(elf, liste)) << liste << " not named in section 11";
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// The ways a record's auto-ignition temperature (Zuendtemperatur) may stand on a sheet: as it is,
// with a "{temp N}" printed in degrees Celsius or, on a USA sheet, in degrees Fahrenheit.
std::vector<std::string> gedruckteTemperaturen(const std::string& wert)
{
    static const std::regex temp(R"(\{temp (-?[0-9]+)\})");
    std::smatch treffer;
    if (!std::regex_search(wert, treffer, temp))
        return {collapsed(wert)};
    const int celsius = std::stoi(treffer[1].str());
    const double fahrenheit = celsius * 1.8 + 32;
    std::ostringstream f;
    f << fahrenheit;
    const std::string davor = collapsed(treffer.prefix().str());
    return {davor + std::to_string(celsius), davor + f.str()};
}

// The auto-ignition temperature item, in section 5 or 9 and in every language, gives the
// record's auto-ignition temperature; the statement on self-ignition ("not self-igniting")
// neither stands in its place nor beside it, where it would contradict the value.
TEST_P(SampleSheetReadBack, AutoIgnitionTemperatureItemsGiveTheAutoIgnitionTemperature)
{
    int geprueft = 0;
    int aussagen = 0;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const std::string& temperatur = b.datensatz->KundenDaten().Zuendtemperatur;
        if (temperatur.empty())
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        const std::vector<std::string> werte = gedruckteTemperaturen(temperatur);
        // Beside a temperature, a statement in words (not a temperature of its own) stands
        // nowhere in sections 5 and 9.
        const std::string& aussage = b.datensatz->KundenDaten().Selbstentzuendlichkeit;
        const bool inWorten = temperatur.find("{temp") != std::string::npos && !aussage.empty() &&
                              aussage.find('{') == std::string::npos;
        for (const std::size_t kapitel : {4u, 8u}) {
            const std::string text = kapitelText(b, kapitel, kapitel + 1);
            if (inWorten) {
                ++aussagen;
                EXPECT_EQ(text.find(collapsed(aussage)), std::string::npos)
                    << umgebung(text, text.find(collapsed(aussage)));
            }
            for (const int phrase : {1142, 1145, 1161}) {
                const std::string label = ohneDoppelpunkt(sprache.LoadString(phrase));
                if (label.empty())
                    continue;
                for (std::size_t pos = text.find(label); pos != std::string::npos;
                     pos = text.find(label, pos + 1)) {
                    std::size_t wert = pos + label.size();
                    while (wert < text.size() && (text[wert] == ' ' || text[wert] == ':'))
                        ++wert;
                    if (text.compare(wert, 3, "：") == 0)
                        wert += 3;
                    wert = std::min(text.find_first_not_of(' ', wert), text.size());
                    ++geprueft;
                    const bool gegeben = std::ranges::any_of(werte, [&](const std::string& w) {
                        return text.compare(wert, w.size(), w) == 0;
                    });
                    EXPECT_TRUE(gegeben) << "not " << temperatur << ": " << umgebung(text, pos);
                }
            }
        }
    }
    EXPECT_GT(geprueft, 0);
    if (std::string_view(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(aussagen, 0);
    }
}

// How each language of the sample names the auto-ignition temperature, and its words for the
// flash point and the fire point, which name other quantities: the fire point (GOST 12.1.044's
// "температура воспламенения") lies a few degrees above the flash point, hundreds below the
// auto-ignition temperature.
struct AutoIgnitionTerms {
    std::string_view language; // the locale ("zh-TW") or its language ("ru")
    std::vector<std::string_view> names;
    std::vector<std::string_view> flashOrFirePoint;
};

// clang-format off
const AutoIgnitionTerms kAutoIgnitionTerms[] = {
    {"de", {"Selbstentzündungstemperatur", "Zündtemperatur"}, {"Flammpunkt", "Brennpunkt"}},
    {"en", {"Auto-ignition temperature"}, {"Flash point", "Fire point", "flash point"}},
    {"fr", {"auto-inflammation"}, {"éclair", "Point de feu", "inflammation"}},
    {"es", {"autoinflamación", "autoignición"}, {"Punto de inflamación", "combustión", "ignición"}},
    {"pt", {"autoignição"}, {"fulgor", "inflamação", "combustão", "ignição"}},
    {"it", {"autoaccensione"}, {"infiammabilità", "combustione", "accensione"}},
    {"nl", {"Zelfontbrandingstemperatuur"}, {"Vlampunt", "Brandpunt", "Ontsteking"}},
    {"pl", {"samozapłonu"}, {"zapłonu", "palenia", "zapalenia"}},
    {"da", {"Selvantændelsestemperatur"}, {"Flammepunkt", "Brandpunkt", "Antændelse"}},
    {"sv", {"Självantändningstemperatur"}, {"Flampunkt", "Brandpunkt", "Antändning"}},
    {"fi", {"Itsesyttymislämpötila"}, {"Leimahdus", "Palamis", "Syttymis"}},
    {"cs", {"samovznícení"}, {"vzplanutí", "hoření", "vznícení"}},
    {"sk", {"samovznietenia"}, {"vzplanutia", "horenia", "vznietenia"}},
    {"hu", {"Öngyulladási"}, {"Lobbanás", "Égéspont", "Gyulladás"}},
    {"ro", {"autoaprindere"}, {"Punct de aprindere", "ardere", "aprindere"}},
    {"el", {"αυτανάφλεξης"}, {"Σημείο ανάφλεξης", "καύσης", "ανάφλεξης"}},
    {"bg", {"самозапалване"}, {"Точка на запалване", "горене", "запалване"}},
    {"hr", {"samozapaljenja"}, {"Plamište", "Gorište", "paljenja"}},
    {"sl", {"samovžiga"}, {"Plamenišče", "Gorišče", "vžiga"}},
    {"et", {"Isesüttimistemperatuur"}, {"Leekpunkt", "Põlemispunkt", "Süttimis"}},
    {"lv", {"Pašaizdegšanās"}, {"Uzliesmošanas", "Degšanas", "Aizdegšanās"}},
    {"lt", {"Savaiminio užsiliepsnojimo"}, {"Pliūpsnio", "Degimo", "Užsiliepsnojimo"}},
    {"ja", {"自然発火点"}, {"引火", "燃焼点", "着火"}},
    {"zh-CN", {"自燃温度"}, {"闪点", "燃点", "引火"}},
    {"zh-TW", {"自燃溫度"}, {"閃火", "燃點", "引火"}},
    {"ko", {"자연발화"}, {"인화", "연소점"}},
    {"vi", {"tự cháy"}, {"chớp cháy", "bắt cháy", "Điểm cháy"}},
    {"ru", {"самовоспламенения"}, {"вспышк", "воспламенения"}},
    {"uk", {"самозаймання"}, {"спалаху", "займання"}},
    {"tr", {"Kendiliğinden tutuşma"}, {"Parlama", "Yanma", "Tutuşma"}},
};
// clang-format on

const AutoIgnitionTerms* autoIgnitionTerms(const std::string& locale)
{
    for (const AutoIgnitionTerms& t : kAutoIgnitionTerms) {
        if (locale == t.language || locale.starts_with(std::string(t.language) + "-"))
            return &t;
    }
    return nullptr;
}

// The label a value on a line of the sheet stands under: the text before it on its line, or the
// line above when the value stands alone (a label wider than its column, the Korean letters).
std::string labelBefore(const std::vector<std::string>& zeilen, std::size_t zeile,
                        std::size_t spalte)
{
    std::string label = collapsed(zeilen[zeile].substr(0, spalte));
    for (std::size_t z = zeile; label.empty() && z > 0; --z)
        label = collapsed(zeilen[z - 1]);
    return label;
}

// The auto-ignition temperature stands once in section 9 (and once more in section 5 where a
// format gives the fire data there), and wherever it stands, its label is the auto-ignition
// temperature's name in the sheet's language and no word of the flash point or the fire point.
TEST_P(SampleSheetReadBack, TheAutoIgnitionTemperatureStandsOnceUnderItsOwnName)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const std::string& temperatur = b.datensatz->KundenDaten().Zuendtemperatur;
        if (temperatur.find("{temp ") == std::string::npos)
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const AutoIgnitionTerms* terms = autoIgnitionTerms(b.locale);
        ASSERT_NE(terms, nullptr) << "no terms for the sheet's language";
        // The degrees, in Celsius and in Fahrenheit, each followed by its unit.
        std::vector<std::regex> werte;
        for (const std::string& w : gedruckteTemperaturen(temperatur)) {
            const std::string zahl = w.substr(w.find_last_of(' ') == std::string::npos
                                                  ? 0
                                                  : w.find_last_of(' ') + 1);
            werte.emplace_back("(^|[^0-9.,])" + zahl + " ?°");
        }
        std::vector<std::string> zeilen;
        std::istringstream text(b.text);
        for (std::string zeile; std::getline(text, zeile);)
            zeilen.push_back(zeile);
        int gefunden = 0;
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            for (const std::regex& wert : werte) {
                std::smatch treffer;
                if (!std::regex_search(zeilen[z], treffer, wert))
                    continue;
                ++gefunden;
                const std::string label = labelBefore(
                    zeilen, z, static_cast<std::size_t>(treffer.position() + treffer[1].length()));
                std::string rest = label;
                bool benannt = false;
                for (const std::string_view name : terms->names) {
                    for (std::size_t pos = rest.find(name); pos != std::string::npos;
                         pos = rest.find(name)) {
                        rest.erase(pos, name.size());
                        benannt = true;
                    }
                }
                EXPECT_TRUE(benannt) << "\"" << zeilen[z] << "\" under \"" << label << "\"";
                for (const std::string_view fremd : terms->flashOrFirePoint)
                    EXPECT_EQ(rest.find(fremd), std::string::npos)
                        << "\"" << zeilen[z] << "\" under \"" << label << "\"";
            }
        }
        EXPECT_GT(gefunden, 0) << "the sheet does not give " << temperatur;
        for (const std::size_t kapitel : {4u, 8u}) {
            const std::string abschnitt = kapitelText(b, kapitel, kapitel + 1);
            int mal = 0;
            for (const std::regex& wert : werte)
                mal += static_cast<int>(std::distance(
                    std::sregex_iterator(abschnitt.begin(), abschnitt.end(), wert),
                    std::sregex_iterator()));
            EXPECT_LE(mal, 1) << "section " << kapitel + 1 << " gives " << temperatur << " "
                              << mal << " times";
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 0);
}

// The properties of section 9 are numbers of the data, written with the decimal sign of the
// sheet's language: a language that writes a decimal point shows no decimal comma there
// ("0,79 g/cm³" on an English sheet reads as a list). A comma before exactly three digits
// groups thousands.
TEST_P(SampleSheetReadBack, PropertiesWriteTheDecimalSignOfTheSheetsLanguage)
{
    static const std::regex dezimalkomma(R"((^|[^0-9.,])[0-9]+,([0-9]{1,2}|[0-9]{4,})(?![0-9]))");
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        const std::string_view tabelle = sprache.GetDecimalSeparator(b.locale);
        if (tabelle.empty() || core::numberStyle(b.locale, tabelle.front()).dezimaltrenner != '.')
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const std::string neun = kapitelText(b, 8, 9);
        if (neun.empty())
            continue;
        ++geprueft;
        std::smatch treffer;
        EXPECT_FALSE(std::regex_search(neun, treffer, dezimalkomma))
            << "\"" << treffer.str() << "\" in: "
            << umgebung(neun, static_cast<std::size_t>(treffer.position()));
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// Subsection 6.4 gives the text the author wrote for it (Verweis6, once a flag of one letter).
TEST_P(SampleSheetReadBack, ReferenceToOtherSectionsGivesTheAuthorsText)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const std::string& verweis = b.datensatz->KundenDaten().Verweis6;
        if (verweis.size() <= 1)
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ++geprueft;
        const std::string sechs = kapitelText(b, 5, 6);
        EXPECT_NE(sechs.find(collapsed(verweis)), std::string::npos) << sechs;
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// Every property of section 9 stands once: a value of the record does not follow itself under
// one item (the form beside the same physical state), and the relative density has one item.
TEST_P(SampleSheetReadBack, EachItemOfSectionNineStandsOnce)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const productdata::TKundenStammdaten& k = b.datensatz->KundenDaten();
        const std::string neun = kapitelText(b, 8, 9);
        if (neun.empty())
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ++geprueft;
        if (!k.Aggregatzustand.empty()) {
            const std::string zustand = collapsed(k.Aggregatzustand);
            EXPECT_EQ(neun.find(zustand + " " + zustand), std::string::npos)
                << umgebung(neun, neun.find(zustand));
        }
        // The relative density by what follows its number ("(water = 1)"), which no other
        // item of the record words alike.
        const std::size_t zahlEnde = k.RelDichte.find('}');
        const std::string bezug =
            zahlEnde == std::string::npos ? std::string() : collapsed(k.RelDichte.substr(zahlEnde + 1));
        if (!bezug.empty() && bezug != " ") {
            EXPECT_LE(anzahl(neun, bezug), 1u) << bezug << " in: " << neun;
        }
    }
    EXPECT_GT(geprueft, 0);
}

// Subsection 6.4 of the EU sheets refers to sections 8 and 13, in the sheet's language.
TEST_P(SampleSheetReadBack, EuSheetsReferSixFourToSectionsEightAndThirteen)
{
    if (std::string_view(GetParam()) != "Lieferung-2026-11")
        GTEST_SKIP() << "the older delivery keeps the sheets as issued";
    std::set<std::string> sprachen;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        if (b.kennung != "NC-1001" || !sdbTypIn(b.datensatz->KundenDaten().SdbTyp, "23g"))
            continue;
        SCOPED_TRACE(b.locale);
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        const std::string verweis = collapsed(std::string(sprache.LoadString(1286)));
        ASSERT_FALSE(verweis.empty());
        EXPECT_NE(kapitelText(b, 5, 6).find(verweis), std::string::npos);
        sprachen.insert(b.locale);
    }
    EXPECT_GE(sprachen.size(), 22u);
}

// Section 2 says that no data are available on other hazards only when the record holds none:
// no text of other hazards, no PBT result, no endocrine properties.
TEST_P(SampleSheetReadBack, OtherHazardsSayNoDataOnlyWhenTheRecordHoldsNone)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const productdata::TKundenStammdaten& k = b.datensatz->KundenDaten();
        const bool daten = !k.ToxizitaetMensch.empty() || !k.ToxizitaetMenschEu.empty() ||
                           !k.PBTvPvB.empty() || !k.EndokrineEigProdukt.empty() ||
                           !k.ToxizitaetEndokrin.empty() || !k.UmweltEndokrin.empty();
        if (!daten)
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        const std::string sonstige = collapsed(std::string(sprache.LoadString(1199)));
        const std::string keineDaten = collapsed(std::string(sprache.LoadString(708)));
        const std::string zwei = kapitelText(b, 1, 2);
        const std::size_t kopf = zwei.find(sonstige);
        if (sonstige.empty() || keineDaten.empty() || kopf == std::string::npos)
            continue;
        ++geprueft;
        const std::size_t danach = std::min(kopf + sonstige.size() + 1, zwei.size());
        EXPECT_NE(zwei.compare(danach, keineDaten.size(), keineDaten), 0) << umgebung(zwei, kopf);
    }
    EXPECT_GT(geprueft, 0);
}

// A sheet whose standard lists the health hazard classes in section 11 names each of them there,
// in the standard's order, aspiration hazard included.
TEST_P(SampleSheetReadBack, SheetsWhoseStandardListsTheHazardClassesNameEachInOrder)
{
    std::set<std::string> sprachen;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const abschnitt11::ClassListing* listing =
            abschnitt11::classListingFor(b.datensatz->KundenDaten().SdbTyp);
        if (!listing)
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const std::string elf = kapitelText(b, 10, 11);
        ASSERT_FALSE(elf.empty());
        sprachen.insert(b.locale);
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        std::size_t ab = 0;
        for (const abschnitt11::HazardClass klasse : listing->classes) {
            const std::string name =
                ohneDoppelpunkt(sprache.LoadString(abschnitt11::classNamePhrase(klasse)));
            const std::size_t pos = elf.find(collapsed(name), ab);
            EXPECT_NE(pos, std::string::npos) << "not in its place: " << name;
            ab = pos == std::string::npos ? ab : pos + name.size();
        }
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        for (const char* locale : {"ja-JP", "zh-CN", "tr-TR", "pt-BR", "es-MX", "es-CL", "es-AR",
                                   "en-SG", "en-UN", "ru-RU", "ko-KR", "en-GB", "uk-UA"})
            EXPECT_TRUE(sprachen.contains(locale)) << locale;
    }
}

// The word a product's classification writes before its categories, in the sheet's language:
// the one before the first category number ("Category" in "Skin corrosion/irritation, Category
// 1A, H314", "区分" in "眼に対する重篤な損傷性／眼刺激性：区分2"); empty when it names none.
std::string kategorieWort(std::string_view einstufung)
{
    for (std::size_t i = 0; i < einstufung.size(); ++i) {
        const char c = einstufung[i];
        const bool ziffer = c >= '0' && c <= '9';
        const bool imWort = i > 0 && std::isalnum(static_cast<unsigned char>(einstufung[i - 1]));
        if (!ziffer || imWort)
            continue;
        std::string_view vorher = einstufung.substr(0, i);
        while (vorher.ends_with(' '))
            vorher.remove_suffix(1);
        std::size_t anfang = 0;
        for (const std::string_view trenner : {" ", ",", ";", ":", "\n", "：", "、", "，"}) {
            const std::size_t pos = vorher.rfind(trenner);
            if (pos != std::string_view::npos)
                anfang = std::max(anfang, pos + trenner.size());
        }
        return std::string(vorher.substr(anfang));
    }
    return {};
}

// A sheet whose section 11 gives each class with the category of the product's classification
// does so for every class the product is classified for: serious eye damage included where the
// classification gives it by skin corrosion (H314), whose category 1 implies it.
TEST_P(SampleSheetReadBack, EveryClassifiedHazardClassNamesItsCategory)
{
    std::set<std::string> augen;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const productdata::TKundenStammdaten& k = b.datensatz->KundenDaten();
        const abschnitt11::ClassListing* listing = abschnitt11::classListingFor(k.SdbTyp);
        if (!listing || !listing->classificationLines)
            continue;
        const std::string wort = collapsed(kategorieWort(k.EinstufungGhs));
        abschnitt11::HazardClasses eingestuft;
        for (const productdata::TKundenKennzeichnung& satz : k.GhsHSaetze) {
            if (!satz.AusRohstoff)
                eingestuft |= abschnitt11::hazardClassesOf(satz.Name);
        }
        if (wort.empty() || eingestuft.none())
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale + " \"" + wort + "\"");
        const std::string elf = kapitelText(b, 10, 11);
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        const auto name = [&](abschnitt11::HazardClass klasse) {
            return collapsed(
                ohneDoppelpunkt(sprache.LoadString(abschnitt11::classNamePhrase(klasse))));
        };
        for (std::size_t i = 0; i < listing->classes.size(); ++i) {
            const abschnitt11::HazardClass klasse = listing->classes[i];
            if (klasse == abschnitt11::HazardClass::acuteToxicity ||
                !eingestuft.test(static_cast<std::size_t>(klasse)))
                continue;
            const std::size_t von = elf.find(name(klasse));
            ASSERT_NE(von, std::string::npos) << name(klasse);
            const std::size_t bis = i + 1 < listing->classes.size()
                                        ? elf.find(name(listing->classes[i + 1]), von)
                                        : std::string::npos;
            const std::string punkt =
                elf.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
            bool kategorie = false;
            for (std::size_t p = punkt.find(wort); p != std::string::npos && !kategorie;
                 p = punkt.find(wort, p + 1)) {
                const std::size_t ziffer = punkt.find_first_not_of(' ', p + wort.size());
                kategorie = ziffer != std::string::npos && punkt[ziffer] >= '0' && punkt[ziffer] <= '9';
            }
            EXPECT_TRUE(kategorie) << "no category: " << punkt.substr(0, 200);
            if (klasse == abschnitt11::HazardClass::eyeDamageIrritation)
                augen.insert(b.kennung + " " + b.locale);
        }
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        for (const char* blatt : {"NC-5303 en-SG", "NC-5304 ru-RU", "NC-1001 ja-JP",
                                  "NC-1001 es-MX", "NC-5201 ko-KR", "NC-1001 pt-BR"})
            EXPECT_TRUE(augen.contains(blatt)) << blatt;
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

// A sheet whose section 16 says that section 14 was adapted to ADR holds the road and rail
// paragraph there, with its tunnel restriction code: a Turkish sheet as much as a German one,
// and a Russian sheet, which names ADR and RID ДОПОГ and МПОГ, the classification code too.
TEST_P(SampleSheetReadBack, SectionSixteenNamesAdrOnlyWhereSectionFourteenHoldsIt)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ASSERT_TRUE(b.datensatz);
        const std::string text = collapsed(b.text);
        if (b.titel.size() < 16)
            continue;
        const std::size_t sechzehn = text.find(b.titel[15], text.find(b.titel[14]));
        if (sechzehn == std::string::npos)
            continue;
        const bool adr = text.find("ADR 2025", sechzehn) != std::string::npos;
        const bool dopog = text.find("ДОПОГ 2025", sechzehn) != std::string::npos;
        if (!adr && !dopog)
            continue;
        ++geprueft;
        const std::string vierzehn = kapitelText(text, b.titel, 13);
        const auto& k = b.datensatz->KundenDaten();
        EXPECT_NE(vierzehn.find(adr ? "(ADR/RID)" : "ДОПОГ/МПОГ"), std::string::npos)
            << vierzehn.substr(0, 400);
        if (!k.LandTunnelbeschrAdr.empty()) {
            EXPECT_NE(vierzehn.find(k.LandTunnelbeschrAdr), std::string::npos)
                << vierzehn.substr(0, 400);
        }
        if (dopog && !k.LandCodeAdr.empty()) {
            EXPECT_NE(vierzehn.find(k.LandCodeAdr), std::string::npos) << vierzehn.substr(0, 400);
        }
    }
    if (std::string_view(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 30);
    }
}

// A quantity in a product's name ("Propane in gas cylinders (11 kg)") is the package size the
// delivery prints on its labels.
TEST_P(SampleSheetReadBack, QuantitiesInProductNamesAreThePrintedPackageSize)
{
    // The delivery's presets as shipped: tests of the labels may write to the built copy.
    const fs::path ini =
        testsupport::sampleCustomerDir(testsupport::resourceDir() / "sample-data") / GetParam() /
        "Taviro.ini";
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

// The languages whose readers close a numeric date written with dots with a dot of its own
// (Hungarian "2026.10.15.", Latvian "15.10.2026.").
constexpr std::string_view kDatesWithClosingDot[] = {"hu", "lv"};

// Every numeric date has a two-digit day and month, dotted dates close with a dot where the
// language writes one, and no label ends in two colons.
TEST_P(SampleSheetReadBack, DatesArePaddedAndLabelsEndInOneColon)
{
    // Day and month, then the year, or the year first; the same mark between all three.
    static const std::regex tagZuerst(
        R"((^|[^0-9.,/-])([0-9]{1,2})([./-])([0-9]{1,2})\3([0-9]{4})(?![0-9]))");
    static const std::regex jahrZuerst(
        R"((^|[^0-9.,/-])([0-9]{4})([./-])([0-9]{1,2})\3([0-9]{1,2})(?![0-9]))");
    // The groups of year, first and second part of either pattern.
    struct Gruppen {
        int jahr, erster, zweiter;
    };
    const auto pruefen = [](const std::string& text, const std::regex& muster, Gruppen g,
                            bool schlusspunkt) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), muster);
             it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            const int jahr = std::stoi(m[g.jahr].str());
            const int a = std::stoi(m[g.erster].str());
            const int c = std::stoi(m[g.zweiter].str());
            // Identifiers such as CAS numbers are no dates.
            if (jahr < 1950 || jahr > 2100 || a < 1 || a > 31 || c < 1 || c > 31 ||
                (a > 12 && c > 12))
                continue;
            EXPECT_TRUE(m[g.erster].length() == 2 && m[g.zweiter].length() == 2)
                << "\"" << m.str() << "\" in: "
                << umgebung(text, static_cast<std::size_t>(m.position()));
            const std::size_t ende = static_cast<std::size_t>(m.position() + m.length());
            EXPECT_TRUE(!schlusspunkt || m[3].str() != "." ||
                        (ende < text.size() && text[ende] == '.'))
                << "no closing dot: \"" << m.str() << "\" in: "
                << umgebung(text, static_cast<std::size_t>(m.position()));
        }
    };
    for (const WrittenSheet& b : sheets()) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        const std::string text = collapsed(b.text);
        const bool schlusspunkt = std::ranges::any_of(
            kDatesWithClosingDot, [&](std::string_view sprache) {
                return b.locale.starts_with(sprache);
            });
        pruefen(text, tagZuerst, {5, 2, 4}, schlusspunkt);
        pruefen(text, jahrZuerst, {2, 4, 5}, schlusspunkt);
        const std::size_t doppel = text.find("::");
        EXPECT_EQ(doppel, std::string::npos) << umgebung(text, doppel);
    }
}

// A reference to a numbered subsection ("see section 1.2") names one that the sheet has: a line
// of the sheet begins with its number.
TEST_P(SampleSheetReadBack, ReferencesNameSubsectionsTheSheetHas)
{
    static const std::regex verweis(
        R"((section|sección|seção|secção|rubrique|Abschnitt|bölüm|розділ|раздел|sekcja|sekcji)\s+([0-9]{1,2}\.[0-9]{1,2})(?![0-9]|\.[0-9]))",
        std::regex::icase);
    for (const WrittenSheet& b : sheets()) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        std::set<std::string> unterabschnitte;
        std::istringstream zeilen(b.text);
        static const std::regex kopf(R"(^\s*([0-9]{1,2}\.[0-9]{1,2})(\s|$))");
        for (std::string zeile; std::getline(zeilen, zeile);) {
            std::smatch nummer;
            if (std::regex_search(zeile, nummer, kopf))
                unterabschnitte.insert(nummer[1].str());
        }
        const std::string text = collapsed(b.text);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), verweis);
             it != std::sregex_iterator(); ++it) {
            EXPECT_TRUE(unterabschnitte.contains((*it)[2].str()))
                << "\"" << it->str() << "\" in: "
                << umgebung(text, static_cast<std::size_t>(it->position()));
        }
    }
}

// The sample data show every format code of the sheet end to end: for each code of the format
// list a sample product whose sheet is written whole, its sixteen chapters in order down to the
// closing disclaimer of the record. The EU formats before 2020 live in the older delivery.
TEST_P(SampleSheetReadBack, EveryFormatCodeHasASampleSheetWrittenWhole)
{
    if (std::string_view(GetParam()) != "Lieferung-2026-11")
        GTEST_SKIP() << "checked once over both deliveries";
    std::map<char, int> ganz;
    for (const SdbOrderTable& tabelle : sdbOrderTables())
        ganz[tabelle.sdbTyp] = 0;
    std::vector<const WrittenSheet*> alle;
    for (const char* lieferung : {"Lieferung-2026-11", "Lieferung-2026-05"}) {
        for (const WrittenSheet& b : sheetsOf(lieferung))
            alle.push_back(&b);
    }
    for (const WrittenSheet* blatt : alle) {
        const WrittenSheet& b = *blatt;
        ASSERT_TRUE(b.datensatz);
        const auto& k = b.datensatz->KundenDaten();
        SCOPED_TRACE(b.kennung + " " + b.locale + " " + k.SdbTyp);
        ASSERT_TRUE(ganz.contains(k.SdbTyp)) << "a sample record names no format of the list";
        const std::string text = collapsed(b.text);
        ASSERT_GE(b.titel.size(), 16u) << "the outline names " << b.titel.size() << " chapters";
        std::size_t ab = 0;
        for (std::size_t kapitel = 0; kapitel < 16; ++kapitel) {
            ab = text.find(b.titel[kapitel], ab);
            ASSERT_NE(ab, std::string::npos) << "chapter " << kapitel + 1 << ": " << b.titel[kapitel];
        }
        const std::string schluss = collapsed(k.Abschnitt16Hinweis);
        EXPECT_NE(text.find(schluss.substr(0, 40), ab), std::string::npos)
            << "the disclaimer does not close the sheet";
        ++ganz[k.SdbTyp];
    }
    for (const auto& [sdbTyp, anzahl] : ganz)
        EXPECT_GT(anzahl, 0) << "no sample sheet in format '" << sdbTyp << "'";
}

// A sheet whose title cites GOST 30333-2022 is laid out as that standard asks: in the Russian
// format of its sections (code 'u'), not in the EU's numbered 1.1 to 1.4.
TEST_P(SampleSheetReadBack, SheetsThatCiteGost30333PrintItsStructure)
{
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const auto& k = b.datensatz->KundenDaten();
        if (k.SdbTitel.find("30333-2022") == std::string::npos)
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        EXPECT_EQ(k.SdbTyp, 'u');
        const std::string eins = kapitelText(b, 0, 1);
        ASSERT_FALSE(eins.empty());
        for (const char* eu : {"1.1 ", "1.2 ", "1.3 ", "1.4 "})
            EXPECT_EQ(eins.find(eu), std::string::npos) << eu << "in: " << eins.substr(0, 200);
    }
}

// Every sheet of a format and locale in the table of national items holds what its national
// rules require there and nothing they rule out.
TEST_P(SampleSheetReadBack, NationalSheetsHoldTheItemsTheirRulesRequire)
{
    int geprueft = 0;
    for (const test::NationalItems& zeile : test::nationalItems()) {
        bool gefunden = false;
        for (const WrittenSheet& b : sheets()) {
            if (!b.datensatz || b.datensatz->KundenDaten().SdbTyp != zeile.sdbTyp ||
                b.locale != zeile.locale)
                continue;
            SCOPED_TRACE(b.kennung + " " + b.locale);
            const std::string text = kapitelText(b, zeile.kapitel, zeile.kapitel + 1);
            ASSERT_FALSE(text.empty()) << "chapter " << zeile.kapitel + 1;
            gefunden = true;
            for (const std::string_view gefordert : zeile.required)
                EXPECT_NE(text.find(gefordert), std::string::npos) << "missing: " << gefordert;
            std::size_t ab = 0;
            for (const std::string_view naechstes : zeile.order) {
                const std::size_t pos = text.find(naechstes, ab);
                EXPECT_NE(pos, std::string::npos) << "not in its place: " << naechstes;
                ab = pos == std::string::npos ? ab : pos + naechstes.size();
            }
            for (const std::string_view einmal : zeile.once)
                EXPECT_EQ(anzahl(text, std::string(einmal)), 1u) << "not once: " << einmal;
            for (const std::string_view verboten : zeile.forbidden) {
                const std::size_t pos = text.find(verboten);
                EXPECT_EQ(pos, std::string::npos) << "\"" << verboten << "\" in: " << umgebung(text, pos);
            }
        }
        geprueft += gefunden ? 1 : 0;
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_EQ(geprueft, static_cast<int>(test::nationalItems().size()))
            << "every row of the table names a sample sheet";
    }
}

// Chinese and Japanese sheets break their lines by JIS X 4051: no line starts with a closing
// bracket, a full stop or a comma, none ends with an opening bracket.
TEST_P(SampleSheetReadBack, ChineseAndJapaneseLinesBreakByJisX4051)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        if (!b.locale.starts_with("ja") && !b.locale.starts_with("zh"))
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale);
        std::istringstream zeilen(b.text);
        for (std::string zeile; std::getline(zeilen, zeile);) {
            std::u32string z;
            for (std::size_t pos = 0; pos < zeile.size();)
                z += platform::nextCodePointOrReplacement(zeile, pos);
            const auto blank = [](char32_t c) {
                return c == U' ' || c == U'\r' || c == U'\f' || c == U'\t';
            };
            const auto anfang = std::ranges::find_if_not(z, blank);
            if (anfang == z.end())
                continue;
            const auto ende = std::ranges::find_if_not(z.rbegin(), z.rend(), blank);
            ++geprueft;
            // Full-width characters only: a Latin fragment of a table may well begin with ")".
            EXPECT_FALSE(*anfang >= 0x80 && layout::forbiddenAtLineStart(*anfang)) << zeile;
            EXPECT_FALSE(*ende >= 0x80 && layout::forbiddenAtLineEnd(*ende)) << zeile;
        }
    }
    if (std::string(GetParam()) == "Lieferung-2026-11") {
        EXPECT_GT(geprueft, 0);
    }
}

// Section 12 of every sheet whose format asks for it gives the record's bioaccumulative
// potential under its heading in the sheet's language: the US hazard communication standard
// (Appendix D, 12(c)) as much as the EU regulation. Vietnam's format has no such item.
TEST_P(SampleSheetReadBack, SectionTwelveGivesTheBioaccumulativePotential)
{
    constexpr int kBioakkumulation = 450; // "Bioaccumulative potential"
    std::set<std::string> gepruefteSprachen;
    for (const WrittenSheet& b : sheets()) {
        ASSERT_TRUE(b.datensatz);
        const auto& k = b.datensatz->KundenDaten();
        if (k.Bioakkumulation.empty() || k.SdbTyp == 'V')
            continue;
        SCOPED_TRACE(b.kennung + " " + b.locale + " " + k.SdbTyp);
        const std::string zwoelf = kapitelText(b, 11, 12);
        ASSERT_FALSE(zwoelf.empty());
        core::TLocaleRes sprache;
        sprache.SetLocale(b.locale);
        EXPECT_NE(zwoelf.find(collapsed(std::string(sprache.LoadString(kBioakkumulation)))),
                  std::string::npos)
            << zwoelf.substr(0, 600);
        // The record's text up to its first number parameter ("log Pow {dec 3,2}").
        const std::string text =
            collapsed(k.Bioakkumulation.substr(0, k.Bioakkumulation.find('{')));
        EXPECT_NE(zwoelf.find(text.substr(0, 30)), std::string::npos) << text;
        gepruefteSprachen.insert(b.locale);
    }
    if (std::string_view(GetParam()) == "Lieferung-2026-11") {
        EXPECT_TRUE(gepruefteSprachen.contains("en-US"));
    }
}

// The outline names each heading as the page prints it: no number or temperature stands there
// as the record's bracket expression ("{dec 8}").
TEST_P(SampleSheetReadBack, OutlineEntriesReadAsTheirHeadings)
{
    static const std::regex klammer(R"(\{[a-z]+[0-9]? [^}]*\})");
    int eintraege = 0;
    for (const WrittenSheet& b : sheets()) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        for (const testsupport::OutlineEntry& eintrag : b.outline) {
            ++eintraege;
            EXPECT_FALSE(std::regex_search(eintrag.title, klammer)) << eintrag.title;
        }
    }
    EXPECT_GT(eintraege, 0);
}

// A sheet's reader finds something under every chapter band and section heading: the data of
// the record, or the catalogue's "no data available" in the sheet's language, where the record
// has nothing for a section the sheet must hold.
TEST_P(SampleSheetReadBack, NoHeadingStandsWithNothingUnderIt)
{
    int geprueft = 0;
    for (const WrittenSheet& b : sheets()) {
        SCOPED_TRACE(b.kennung + " " + b.locale);
        ASSERT_FALSE(b.body.empty());
        geprueft += b.outline.empty() ? 0 : 1;
        for (const std::string& kopf : test::headingsWithNothingUnder(b.body, b.outline))
            ADD_FAILURE() << "nothing under \"" << kopf << "\"";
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
                         ::testing::ValuesIn(testsupport::sweepCases(std::vector<const char*>{
                             "Lieferung-2026-11", "Lieferung-2026-05"})),
                         lieferungName);

} // namespace
} // namespace sds
