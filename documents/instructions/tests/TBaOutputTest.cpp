/*
 * Checks the operating instructions document end to end. Each test loads a sample product record
 * into a BlattUmgebung and hands it to TBaOutput. It then either writes a PDF/A through the
 * fixture and searches the page texts, or lays page 1 out on the trace canvas and inspects the
 * drawn texts and picture lines. The scope tests call SetPlaetzeModule with a copy of the local
 * tables before SetGeltungsbereich, so rows appended by a test stay inside the test folder. The
 * heading colour and the emergency number text are checked directly, without any layout.
 */
#include "InstructionsTestSupport.h"

#include "documents/instructions/TBaOutput.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/SettingsSections.h"
#include "platform/dataset/TableView.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TPlaetzeModule.h"

#include <algorithm>
#include <regex>
#include <set>

namespace documents {
namespace {

using test::alles;
using test::BlattUmgebung;
using test::inFolge;
using test::vorkommen;

class BaOutput : public test::DokumentOrdner {
protected:
    std::vector<std::string> schreiben(TBaOutput& ba, BlattUmgebung& u, const std::string& name)
    {
        return pdfSeiten(ba, u, name);
    }

    // Loads the text from the document's print locale, so the expectations follow the language the
    // record was loaded in rather than a fixed language.
    std::string phrase(const TBaOutput& ba, int nummer) const
    {
        return std::string(ba.DruckLocale()->LoadString(nummer));
    }

    std::vector<std::string> balken(const TBaOutput& ba) const
    {
        // The bar headings of the frame, in the order every variant of the document must show
        // them; the scope tests reuse this list to prove that inserted place texts leave the bars
        // in order.
        return {phrase(ba, 407), phrase(ba, 417), phrase(ba, 408), phrase(ba, 530),
                phrase(ba, 406)};
    }
};

TEST_F(BaOutput, EverySampleProductReadsBackWithItsFrameSectionsAndOneSignature)
{
    for (const std::string& kennung : test::kProdukte) {
        SCOPED_TRACE(kennung);
        BlattUmgebung u;
        const auto daten = u.laden(kennung, "en-GB");
        ASSERT_TRUE(daten);
        TBaOutput ba(&u.e.settings);
        ba.SetDatenAnschrift(daten, nullptr);
        const auto seiten = schreiben(ba, u, kennung);
        ASSERT_FALSE(seiten.empty());
        const std::string text = alles(seiten);
        const auto& record = daten->KundenDaten();
        // A record with either GHS H-statements or a GHS classification counts as hazardous and
        // takes the legal subtitle; any other record takes the subtitle for non-hazardous
        // products.
        const bool gefaehrlich = !record.GhsHSaetze.empty() || !record.EinstufungGhs.empty();
        std::vector<std::string> folge = {"OPERATIONAL INSTRUCTION",
                                          gefaehrlich ? "according to § 14 GefStoffV (Germany)"
                                                      : "for non hazardous products (cf. TRGS 555)"};
        for (const std::string& b : balken(ba))
            folge.push_back(b);
        EXPECT_TRUE(inFolge(text, folge)) << text;
        // The title repeats in every page header, so its count equals the page count.
        EXPECT_EQ(vorkommen(text, "OPERATIONAL INSTRUCTION"), static_cast<int>(seiten.size()));
        for (std::size_t i = 0; i < seiten.size(); ++i)
            EXPECT_EQ(vorkommen(seiten[i], "(signature supervisor)"), i + 1 == seiten.size() ? 1 : 0)
                << "page " << i + 1;
        // The trial of the sign columns draws nothing: each text stands in the file once.
        const std::pair<int, const std::string*> schutz[] = {{1092, &record.SchutzAtem},
                                                             {1097, &record.SchutzHand},
                                                             {1093, &record.SchutzAugen},
                                                             {1103, &record.SchutzKoerper}};
        for (const auto& [titel, wert] : schutz) {
            const std::string t = phrase(ba, titel);
            // Each protection title is printed only when its text is non-empty, and then exactly
            // once.
            EXPECT_EQ(vorkommen(text, t), wert->empty() ? 0 : 1) << t;
        }
        for (const auto& satz : record.GhsPSaetze) {
            // Only the P-statements with SdbAbschnitt2 set are printed; each of those must appear
            // exactly once.
            if (!satz.SdbAbschnitt2)
                continue;
            EXPECT_EQ(vorkommen(text, satz.Name), 1) << satz.Name;
        }
    }
}

TEST_F(BaOutput, PrecautionaryStatementsStandInOneColumnBesideAndBelowTheSigns)
{
    for (const char* locale : {"de-DE", "en-GB"}) {
        for (const std::string& kennung : test::kProdukte) {
            SCOPED_TRACE(kennung + " " + locale);
            BlattUmgebung u;
            const auto daten = u.laden(kennung, locale);
            ASSERT_TRUE(daten);
            TBaOutput ba(&u.e.settings);
            ba.SetDatenAnschrift(daten, nullptr);
            std::vector<std::string> bilder;
            const auto texte = test::seiteZeichnen(ba, u, 1, &bilder);
            std::set<int> codeSpalten;
            std::set<int> textSpalten;
            for (const productdata::TKundenKennzeichnung& satz : daten->KundenDaten().GhsPSaetze) {
                if (!satz.SdbAbschnitt2)
                    continue;
                // Finds the drawn code of the statement; the text drawn right after it is taken as
                // the statement's wording.
                const auto code = std::find_if(texte.begin(), texte.end(), [&](const auto& t) {
                    return t.text == satz.Name;
                });
                ASSERT_NE(code, texte.end()) << satz.Name;
                codeSpalten.insert(code->x);
                textSpalten.insert(std::next(code)->x);
            }
            // All codes share one x and all wordings share another, so the statements form one
            // column no matter how many sit beside the signs and how many sit below them.
            EXPECT_LE(codeSpalten.size(), 1u);
            EXPECT_LE(textSpalten.size(), 1u);
            // No sign forbids what the extinguishing text recommends.
            const bool keinWasser = std::any_of(bilder.begin(), bilder.end(), [](const auto& b) {
                return b.find("no-water") != std::string::npos;
            });
            const std::string& mittel = daten->KundenDaten().BrandGeeignet;
            // With that sign shown, the extinguishing media text may mention water in neither
            // German nor English.
            if (keinWasser) {
                EXPECT_EQ(mittel.find("Wasser"), std::string::npos) << mittel;
                EXPECT_EQ(mittel.find("water"), std::string::npos) << mittel;
            }
        }
    }
}

TEST_F(BaOutput, TheScopeAddsThePlacesTextsAndTheGenericFormLeavesThemOut)
{
    BlattUmgebung u;
    const auto daten = u.laden("NC-1001", "de-DE");
    ASSERT_TRUE(daten);

    // Without a places module and a scope, this is the generic form used as the baseline for
    // comparison.
    TBaOutput generisch(&u.e.settings);
    generisch.SetDatenAnschrift(daten, nullptr);
    const std::string ohne = alles(schreiben(generisch, u, "generisch"));

    TBaOutput ba(&u.e.settings);
    ba.SetDatenAnschrift(daten, nullptr);
    ba.SetPlaetzeModule(lokaleTabellen());
    ASSERT_TRUE(ba.SetGeltungsbereich("Labor 2.14"));
    // Setting a scope makes the form no longer blank.
    EXPECT_FALSE(ba.Blanko());
    const auto seiten = schreiben(ba, u, "bereich");
    const std::string mit = alles(seiten);

    // The scope line stands in every page's header.
    for (const std::string& seite : seiten)
        EXPECT_EQ(vorkommen(seite, "Labor 2.14"), 1);
    EXPECT_EQ(vorkommen(ohne, "Labor 2.14"), 0);
    // The place texts follow their two headings in this order; each stands exactly once in the
    // scoped document and never in the generic one.
    const std::vector<std::string> ortTexte = {phrase(ba, 416), "Aceton nur unter",
                                               phrase(ba, 418), "Abzug vor Arbeitsbeginn",
                                               "Halogenfreie Lösemittel"};
    EXPECT_TRUE(inFolge(mit, ortTexte)) << mit;
    for (const std::string& t : ortTexte) {
        EXPECT_EQ(vorkommen(mit, t), 1) << t;
        EXPECT_EQ(vorkommen(ohne, t), 0) << t;
    }
    EXPECT_TRUE(inFolge(mit, balken(ba)));
}

// Two instructions for one product, language and place (twins two users made): the document
// prints the first in the table's order and names both rows and the one it printed, once, as an
// error (stderr of taviro-print) and as the viewer's note; a single row names nothing.
TEST_F(BaOutput, TwinInstructionsOfTheScopeAreNamedWithTheRowThatPrints)
{
    BlattUmgebung u;
    const auto daten = u.laden("NC-1001", "de-DE");
    ASSERT_TRUE(daten);
    // The first pass has the single sample row; the second appends a twin with the same Kennung,
    // Land and Platz.
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "twin" : "one row");
        auto tabellen = lokaleTabellen();
        auto anweisung = tabellen->AnweisungTabelle();
        ASSERT_TRUE(anweisung) << anweisung.error();
        if (twin) {
            (*anweisung)->append();
            for (const auto& [field, value] :
                 {std::pair<const char*, const char*>{"Kennung", "NC-1001"}, {"Land", "de-"},
                  {"Platz", "Labor 2.14"}, {"SchutzPersonen", "Zweite Anweisung"}})
                ASSERT_TRUE((*anweisung)->setValue(field, std::string(value)));
            // post commits the appended row to the copied table so that SetGeltungsbereich sees
            // both rows.
            ASSERT_TRUE((*anweisung)->post());
        }
        TBaOutput ba(&u.e.settings);
        ba.SetDatenAnschrift(daten, nullptr);
        ba.SetPlaetzeModule(std::move(tabellen));
        std::vector<std::string> named;
        {
            // Collects the errors reported while it lives; the inner block ends its lifetime right
            // after the scope is set, so later output adds nothing.
            const core::ReportedErrors errors;
            ASSERT_TRUE(ba.SetGeltungsbereich("Labor 2.14"));
            named = errors.errors();
        }
        // The expected note names the table, the count 2, the three key values, the numbers of the
        // twin rows and the number of the row that prints.
        const std::string note =
            twin ? core::screenMessage(34, {"Anweisung.cds", "2", "NC-1001",
                                                                "de-", "Labor 2.14", "1, 3", "1"})
                 : std::string();
        EXPECT_EQ(ba.ZwillingsHinweis(), note);
        EXPECT_EQ(named, twin ? std::vector<std::string>{note} : std::vector<std::string>{});
        const std::string text = alles(schreiben(ba, u, twin ? "zwilling" : "einzeln"));
        EXPECT_EQ(vorkommen(text, "Aceton nur unter"), 1);
        // The appended twin's distinctive text must never reach the page, which shows the first
        // row in table order was used.
        EXPECT_EQ(vorkommen(text, "Zweite Anweisung"), 0);
        // Removes the copy, because lokaleTabellen copies the files without overwriting and would
        // fail on the next pass.
        std::filesystem::remove_all(m_dir / "lokal");
    }
}

TEST_F(BaOutput, AScopeWithoutARowPrintsNoPlaceTextsAndAQuotedNameMatchesNothing)
{
    BlattUmgebung u;
    const auto daten = u.laden("NC-1001", "de-DE");
    ASSERT_TRUE(daten);
    // Neither name matches a row of NC-1001: the first names a place without an instruction, and
    // the second embeds quotes that must be treated as part of the name.
    for (const std::string bereich : {"Säureschrank", "Labor 2.14' or 'x'='x"}) {
        SCOPED_TRACE(bereich);
        TBaOutput ba(&u.e.settings);
        ba.SetDatenAnschrift(daten, nullptr);
        ba.SetPlaetzeModule(lokaleTabellen());
        ASSERT_TRUE(ba.SetGeltungsbereich(bereich));
        const std::string text = alles(schreiben(ba, u, "leer"));
        // With no matching row, no place heading or place text appears, while the bars keep their
        // order.
        EXPECT_EQ(vorkommen(text, phrase(ba, 416)), 0);
        EXPECT_EQ(vorkommen(text, "Aceton nur unter"), 0);
        EXPECT_TRUE(inFolge(text, balken(ba)));
        std::filesystem::remove_all(m_dir / "lokal");
    }
}

// The signs beside the preventive measures: a place's own instruction row chooses them, and a
// place without one shows the product's, as the generic form does (hydrogen peroxide has no row
// at the laboratory, yet needs its eye protection and gloves there).
TEST_F(BaOutput, SignsComeFromThePlacesRowAndWithoutOneFromTheProduct)
{
    struct Case {
        const char* kennung;
        const char* bereich; // empty: the generic form
        std::set<std::string> zeichen;
    };
    // The laboratory case of NC-1006 expects the same set as the generic case, because a place
    // without its own row falls back to the product's signs.
    const Case cases[] = {
        {"NC-1001", "Labor 2.14",
         {"m-hand-protection", "m-eye-protection", "m-wash-hands", "p-no-smoking",
          "p-no-open-flame", "p-no-food"}},
        {"NC-1002", "Säureschrank",
         {"m-hand-protection", "m-eye-protection", "m-foot-protection", "m-wash-hands",
          "p-no-food", "p-no-drinking", "p-no-water-extinguishing"}},
        {"NC-1006", "Labor 2.14",
         {"m-hand-protection", "m-eye-protection", "m-foot-protection", "m-wash-hands",
          "p-no-food"}},
        {"NC-1006", "", {"m-hand-protection", "m-eye-protection", "m-foot-protection",
                         "m-wash-hands", "p-no-food"}},
    };
    // Captures the sign name from the picture path; the blue and red suffixes cover mandatory and
    // prohibition signs.
    static const std::regex kZeichen(R"re(/sign-([mp]-[a-z-]+)-(blue|red)\.svg")re");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kennung) + " " + c.bereich);
        BlattUmgebung u;
        const auto daten = u.laden(c.kennung, "de-DE");
        ASSERT_TRUE(daten);
        TBaOutput ba(&u.e.settings);
        ba.SetDatenAnschrift(daten, nullptr);
        // Clears the copy left by the previous case before copying again.
        std::filesystem::remove_all(m_dir / "lokal");
        ba.SetPlaetzeModule(lokaleTabellen());
        ASSERT_TRUE(ba.SetGeltungsbereich(c.bereich));
        std::vector<std::string> bilder;
        test::seiteZeichnen(ba, u, 1, &bilder);
        std::set<std::string> gezeigt;
        for (const std::string& bild : bilder) {
            std::smatch treffer;
            if (std::regex_search(bild, treffer, kZeichen)) {
                // A sign drawn twice fails on its own, so the set comparison below cannot hide
                // duplicates.
                EXPECT_TRUE(gezeigt.insert(treffer[1]).second) << "twice: " << treffer[1];
            }
        }
        EXPECT_EQ(gezeigt, c.zeichen);
    }
}

TEST(BaKapitelFarbe, HeadingsAreBlackOnLightFramesAndWhiteOnDarkOnes)
{
    struct Case {
        std::uint32_t rahmen;
        platform::Colorref text;
    };
    // The expected colours switch to black once the three byte values sum above 383; for example,
    // yellow 0x00FFFF sums to 510 and navy sums to 128.
    constexpr Case cases[] = {
        {65535, 0x000000},    // yellow
        {33023, 0xFFFFFF},    // the default orange: 255 + 128 = 383, not above
        {0xFFFFFF, 0x000000}, // white
        {0x800000, 0xFFFFFF}, // navy
        {0x808080, 0x000000}, // grey: 384
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rahmen);
        EXPECT_EQ(TBaOutput::KapitelTextFarbe(c.rahmen), c.text);
    }
}

TEST(BaErsteHilfe, TheEmergencyNumberFollowsAddressAndCountry)
{
    BlattUmgebung u;
    const auto daten = u.laden("NC-1001", "de-DE");
    ASSERT_TRUE(daten);
    // A copy whose country list holds only AT, so that Germany is not among the countries.
    auto ohneDe = std::make_shared<productdata::TKundenDatensatz>(*daten);
    ohneDe->KundenDaten().IsoLaenderKurz = {"AT"};
    productdata::TAnschriftDatensatz mitNummer;
    mitNummer.AnschriftDaten().ErsteHilfeTelefon = "+49 30 19240";
    productdata::TAnschriftDatensatz ohneNummer;

    struct Case {
        std::string_view name;
        layout::TOutputInstructionsBlatt::Datensatz daten;
        const productdata::TAnschriftDatensatz* anschrift;
        std::string zusatz; // after phrase 415 and a blank; empty: no text
    };
    // A number on the address wins over any other; without one, 112 is used only when Germany is
    // among the countries; without an address, no text is shown.
    const Case cases[] = {
        {"first-aid number of the address", daten, &mitNummer, "+49 30 19240"},
        {"112 for Germany", daten, &ohneNummer, "112"},
        {"no number outside Germany", ohneDe, &ohneNummer, ""},
        {"no address", daten, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBaOutput ba(&u.e.settings);
        ba.SetDatenAnschrift(c.daten, c.anschrift);
        const std::string erwartet =
            c.zusatz.empty() ? "" : std::string(ba.DruckLocale()->LoadString(415)) + " " + c.zusatz;
        EXPECT_EQ(ba.ErsteHilfeTelefonText(), erwartet);
    }
}

TEST_F(BaOutput, WithoutTheSignatureOptionNoPageCarriesTheLine)
{
    BlattUmgebung u;
    // Switching the Signature option off removes the line from the last page as well.
    u.e.settings.set(core::kTaviroOptions, "Signature", "0");
    const auto daten = u.laden("NC-3001", "en-GB");
    ASSERT_TRUE(daten);
    TBaOutput ba(&u.e.settings);
    ba.SetDatenAnschrift(daten, nullptr);
    EXPECT_EQ(vorkommen(alles(schreiben(ba, u, "ohne")), "(signature supervisor)"), 0);
}

} // namespace
} // namespace documents
