#include "InstructionsTestSupport.h"

#include "documents/instructions/TSichInfoOutput.h"

#include "core/ILocaleRes.h"

#include "core/Logging.h"
#include "core/StreamLogging.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace documents {
namespace {

using test::alles;
using test::BlattUmgebung;
using test::inFolge;
using test::vorkommen;

class SichInfoOutput : public test::DokumentOrdner {};

// How often the text holds the word, standing alone between blanks or line ends.
int alsWort(const std::string& text, const std::string& wort)
{
    std::istringstream woerter(text);
    int n = 0;
    for (std::string w; woerter >> w;)
        n += w == wort ? 1 : 0;
    return n;
}

// The first words of each spill text the record holds, in the order the sheet prints them (few
// enough that a line break does not fall between them).
std::vector<std::string> freisetzungsanfaenge(const productdata::TKundenStammdaten& d)
{
    std::vector<std::string> anfaenge;
    for (const std::string* feld :
         {&d.FreisetzungVerschuetten, &d.FreisetzungTechnik, &d.FreisetzungSonst,
          &d.FreisetzungPerson, &d.FreisetzungUmwelt, &d.FreisetzungReinigung}) {
        std::istringstream woerter(feld->substr(0, feld->find_first_of(".;\n")));
        std::string anfang;
        for (std::string wort; anfang.size() < 12 && woerter >> wort;)
            anfang += (anfang.empty() ? "" : " ") + wort;
        if (!anfang.empty())
            anfaenge.push_back(anfang);
    }
    return anfaenge;
}

// The sheets the demo writes: every product in English and German, and the French ones, whose
// records add a containment line of the sheet's own to the spill texts of section 6.
const std::vector<std::string> kSichInfoProdukte = {"NC-1001", "NC-1002", "NC-1003", "NC-1004",
                                                    "NC-1005", "NC-1006", "NC-2001", "NC-3001",
                                                    "NC-3002", "NC-4001"};
const std::vector<std::string> kFranzoesisch = {"NC-1001", "NC-1002", "NC-1003", "NC-1004",
                                                "NC-1005", "NC-1006", "NC-2001", "NC-3001"};

TEST_F(SichInfoOutput, EverySampleSheetReadsAsAnEmergencySheetOnTwoPages)
{
    for (const std::string locale : {"en-GB", "de-DE", "fr-FR"}) {
        for (const std::string& kennung : locale == "fr-FR" ? kFranzoesisch : kSichInfoProdukte) {
            SCOPED_TRACE(kennung + " " + locale);
            BlattUmgebung u;
            const auto daten = u.laden(kennung, locale);
            ASSERT_TRUE(daten);
            const productdata::TKundenStammdaten& record = daten->KundenDaten();
            TSichInfoOutput si(&u.e.settings);
            si.SetDatenAnschrift(daten, nullptr);
            const auto phrase = [&](int n) { return std::string(si.DruckLocale()->LoadString(n)); };
            const auto seiten = pdfSeiten(si, u, kennung + locale);
            ASSERT_EQ(seiten.size(), 2u);
            const std::string& eins = seiten[0];
            const std::string& zwei = seiten[1];
            // Part A opens with the emergency number of the sheet's section 1.4.
            const std::string nummer =
                record.Notfallauskunft.substr(record.Notfallauskunft.rfind(':') + 1, 18);
            EXPECT_TRUE(inFolge(eins, {"A. " + phrase(682), nummer, "A.1 " + phrase(680),
                                       "A.2 " + phrase(685), "A.3 " + phrase(678)}))
                << eins;
            EXPECT_EQ(vorkommen(eins, "B. " + phrase(681)), 0);
            // Every statement of part A once, its code a word of its own.
            for (const auto* liste : {&record.GhsHSaetze, &record.GhsPSaetze}) {
                for (const productdata::TKundenKennzeichnung& satz : *liste) {
                    const bool gedruckt = satz.SdbAbschnitt2 ||
                                          (liste == &record.GhsHSaetze && satz.EuBesKennzeichnung);
                    if (!satz.AusRohstoff && gedruckt) {
                        EXPECT_EQ(alsWort(eins, satz.Name), 1) << satz.Name << "\n" << eins;
                    }
                }
            }
            // Part B: its sections in order, and the spill response under its heading.
            std::vector<std::string> folge = {"B. " + phrase(681), "B.1 " + phrase(686),
                                              "B.2 " + phrase(393), "B.3 " + phrase(1079),
                                              "B.4 " + phrase(679)};
            const std::vector<std::string> freisetzung = freisetzungsanfaenge(record);
            EXPECT_FALSE(freisetzung.empty());
            folge.insert(folge.end(), freisetzung.begin(), freisetzung.end());
            EXPECT_TRUE(inFolge(zwei, folge)) << zwei;
            EXPECT_EQ(zwei.find("A."), std::string::npos) << zwei;
            // A product without exposure limits says so under their heading.
            EXPECT_EQ(inFolge(zwei, {"B.2 " + phrase(393), phrase(708), "B.3 " + phrase(1079)}),
                      record.GrenzwerteAlle.empty())
                << zwei;
            const bool deutschland =
                std::find(record.IsoLaenderKurz.begin(), record.IsoLaenderKurz.end(), "DE") !=
                record.IsoLaenderKurz.end();
            EXPECT_EQ(vorkommen(zwei, phrase(1083)), deutschland && !record.LagerKlasse.empty());
        }
    }
}

TEST_F(SichInfoOutput, StatementTextsShareOneColumnClearOfTheWidestCode)
{
    for (const std::string& kennung : kSichInfoProdukte) {
        SCOPED_TRACE(kennung);
        BlattUmgebung u;
        const auto daten = u.laden(kennung, "de-DE");
        ASSERT_TRUE(daten);
        TSichInfoOutput si(&u.e.settings);
        si.SetDatenAnschrift(daten, nullptr);
        const auto texte = test::seiteZeichnen(si, u, 1);
        std::set<std::string> codes;
        for (const auto* liste :
             {&daten->KundenDaten().GhsHSaetze, &daten->KundenDaten().GhsPSaetze}) {
            for (const productdata::TKundenKennzeichnung& satz : *liste)
                codes.insert(satz.Name);
        }
        std::set<int> textSpalten;
        for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
            if (!codes.contains(texte[i].text))
                continue;
            // The code is drawn first, then the first line of its text.
            const test::GezeichneterText& text = texte[i + 1];
            textSpalten.insert(text.x);
            const int luecke =
                text.x - texte[i].x - u.e.out.Breite(texte[i].text, u.e.out.FontFeld());
            EXPECT_GE(luecke, 19) << texte[i].text << " " << text.text; // 2 mm at 10 px per mm
        }
        EXPECT_LE(textSpalten.size(), 1u);
    }
}

TEST_F(SichInfoOutput, AnInvalidQrPictureStillPrintsTheTextsAndLogsWhy)
{
    std::ostringstream log;
    core::Logging().set(std::make_shared<core::StreamLogging>(log, core::TMeldungsart::maVerbose));
    BlattUmgebung u;
    const auto daten = u.laden("NC-1001", "en-GB");
    ASSERT_TRUE(daten);
    auto kaputt = std::make_shared<productdata::TKundenDatensatz>(*daten);
    kaputt->KundenDaten().QRCode = "bm90IGEgcGljdHVyZQ==";
    kaputt->KundenDaten().QRURL = "https://example.org/nc-1001";
    TSichInfoOutput si(&u.e.settings);
    si.SetDatenAnschrift(kaputt, nullptr);
    const std::string text = alles(pdfSeiten(si, u, "qr"));
    core::Logging().reset();
    EXPECT_EQ(vorkommen(text, "Most recent product information is available at:"), 1) << text;
    EXPECT_EQ(vorkommen(text, "https://example.org/nc-1001"), 1) << text;
    EXPECT_NE(log.str().find("QR code"), std::string::npos) << log.str();
}

} // namespace
} // namespace documents
