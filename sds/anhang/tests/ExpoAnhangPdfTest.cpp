#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"

#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "core/StreamLogging.h"
#include "layout/tests/BlattTestSupport.h"
#include "testsupport/PdfText.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace sds {
namespace {

std::string zeilenweise(const std::string& text);

using ::testing::HasSubstr;
using ::testing::Not;

// A sheet of a sample product written as PDF and read back page by page.
class ExpoAnhangPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::Logging().set(std::make_shared<core::StreamLogging>(m_log,
                                                                  core::TMeldungsart::maVerbose));
    }
    void TearDown() override { core::Logging().reset(); }

    std::shared_ptr<productdata::TKundenDatensatz> kopie(const std::string& kennung,
                                                         const std::string& locale)
    {
        const auto daten = u.laden(kennung, locale);
        EXPECT_TRUE(daten);
        return daten ? std::make_shared<productdata::TKundenDatensatz>(*daten)
                     : std::make_shared<productdata::TKundenDatensatz>();
    }

    // Prints the record in its own format; answers the text of each page.
    std::vector<std::string> seiten(const layout::TOutputInstructionsBlatt::Datensatz& daten)
    {
        const auto klasse = TSdbFactory::InstructionClass(daten->KundenDaten().SdbTyp);
        EXPECT_TRUE(klasse) << klasse.error();
        if (!klasse)
            return {};
        blatt = (*klasse)(&u.e.settings);
        blatt->SetDatenAnschrift(daten, nullptr);
        const auto ziel = ordner.path() / ("sheet" + std::to_string(++m_nummer) + ".pdf");
        testsupport::sheetPdfText(*blatt, &u.e.settings, ziel);
        std::vector<std::string> texte = testsupport::pdfSeitenTexte(ziel);
        for (std::string& text : texte)
            text = zeilenweise(text);
        return texte;
    }

    std::string phrase(int i) const { return blatt->Phrase(i); }
    // The first two words of a phrase: long headings wrap.
    std::string anfang(int i) const
    {
        const std::string text = phrase(i);
        const auto erstes = text.find(' ');
        return erstes == std::string::npos ? text : text.substr(0, text.find(' ', erstes + 1));
    }
    std::string log() const { return m_log.str(); }

    layout::test::BlattUmgebung u;
    testsupport::TempFolder ordner;
    std::unique_ptr<TSdbOutput> blatt;

private:
    std::ostringstream m_log;
    int m_nummer = 0;
};

// The text with each line trimmed, runs of blanks made one and empty lines left out, so that
// texts can be compared whatever the columns of the page put between them.
std::string zeilenweise(const std::string& text)
{
    static const std::regex kBlanks("[ \\t]+");
    std::string ergebnis;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        std::string zeile = std::regex_replace(text.substr(anfang, ende - anfang), kBlanks, " ");
        const auto erstes = zeile.find_first_not_of(' ');
        if (erstes != std::string::npos) {
            const auto letztes = zeile.find_last_not_of(' ');
            ergebnis += zeile.substr(erstes, letztes - erstes + 1) + '\n';
        }
        anfang = ende + 1;
    }
    return ergebnis;
}

// The page (from 1) on which the text first stands; 0 when on none.
int seiteVon(const std::vector<std::string>& seiten, const std::string& text)
{
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        if (seiten[i].find(text) != std::string::npos)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int vorkommen(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
        ++n;
    return n;
}

std::string alle(const std::vector<std::string>& seiten)
{
    std::string text;
    for (const std::string& s : seiten)
        text += s + '\n';
    return text;
}

// The page number printed after the title's first line in the list.
int listenSeite(const std::string& liste, const std::string& titelAnfang)
{
    const auto pos = liste.find(titelAnfang);
    if (pos == std::string::npos)
        return -1;
    const auto ende = liste.find('\n', pos + titelAnfang.size());
    const std::string zeile = liste.substr(pos, ende == std::string::npos ? ende : ende - pos);
    std::smatch m;
    static const std::regex kSeite("(\\d+)\\s*$");
    if (!std::regex_search(zeile, m, kSeite))
        return -1;
    return std::stoi(m[1]);
}

// The alkyd topcoat's annex in its two EU sheets: its scenarios in key order, each from a page
// of its own, the list's pages equal to the pages its contributing scenarios stand on, the
// worker and environment labels, and the scenario index of section 1 with the same pages.
TEST_F(ExpoAnhangPdf, AlkydTopcoatEndsWithItsAnnex)
{
    for (const char* locale : {"en-GB", "de-DE"}) {
        SCOPED_TRACE(locale);
        const auto daten = u.laden("NC-3001", locale);
        ASSERT_TRUE(daten);
        const auto& k = daten->KundenDaten();
        ASSERT_EQ(k.ExpoSzenarien.size(), 2u);
        const auto s = seiten(daten);
        ASSERT_FALSE(s.empty());
        const std::string text = alle(s);
        int letzteSeite = 0;
        int beitragende = 0;
        for (const auto& [key, szenario] : k.ExpoSzenarien) {
            SCOPED_TRACE(szenario.Nummer);
            const std::string kopf = phrase(549) + " " + szenario.Nummer + ":";
            const int seite = seiteVon(s, kopf);
            ASSERT_GT(seite, letzteSeite) << kopf;
            // A page of its own: nothing of the sheet or the scenario before stands above it.
            const std::string& kopfSeite = s[static_cast<std::size_t>(seite) - 1];
            EXPECT_THAT(kopfSeite.substr(0, kopfSeite.find(kopf)), Not(HasSubstr(anfang(761))));
            letzteSeite = seite;
            // The index of section 1 names the page.
            const std::string vorAnhang = alle({s.begin(), s.begin() + seite - 1});
            EXPECT_THAT(vorAnhang, HasSubstr(szenario.Nummer));
            EXPECT_THAT(vorAnhang, HasSubstr(phrase(723) + " " + std::to_string(seite)));

            const std::string liste = kopfSeite.substr(kopfSeite.find(phrase(435) + ":"));
            for (std::size_t c = 0; c < szenario.Beitragende.size(); ++c) {
                const auto& e = szenario.Beitragende[c];
                const std::string intro = phrase(549) + " " + szenario.Nummer + " - " +
                                          phrase(434) + " " + std::to_string(c + 1) + "\n";
                const int beitragSeite = seiteVon(s, intro);
                ASSERT_GE(beitragSeite, seite) << intro;
                const int typ = e.CsTyp == 'W' ? 392 : e.CsTyp == 'E' ? 1260 : 1278;
                const std::string titel = e.Kurztitel + " (" + phrase(typ) + ")";
                // The list line and the ruled heading of the contributing scenario.
                EXPECT_EQ(listenSeite(liste, std::to_string(c + 1) + " " + titel), beitragSeite)
                    << titel;
                EXPECT_THAT(s[static_cast<std::size_t>(beitragSeite) - 1], HasSubstr(intro + titel))
                    << titel;
                ++beitragende;
            }
            EXPECT_THAT(text, HasSubstr(anfang(761)));
        }
        EXPECT_EQ(beitragende, 7);
        // The annex ends the sheet: the last page ends with the last scenario's guidance.
        EXPECT_THAT(s.back(), HasSubstr(anfang(761)));
    }
}

struct OhneHauptteil {
    const char* name;
    bool drucken;
    const char* mainBody;
};

TEST_F(ExpoAnhangPdf, WithoutMainBodyPageOneStartsWithTheFirstScenario)
{
    for (const OhneHauptteil& f : {OhneHauptteil{"Drucken false", false, "1"},
                                   OhneHauptteil{"SDBMainBody 0", true, "0"}}) {
        SCOPED_TRACE(f.name);
        u.e.settings.set(core::kTaviroOptions, "SDBMainBody", f.mainBody);
        auto daten = kopie("NC-3001", "en-GB");
        daten->KundenDaten().Drucken = f.drucken;
        const auto s = seiten(daten);
        ASSERT_GE(s.size(), 2u);
        EXPECT_THAT(s[0], HasSubstr(phrase(549) + " ES 1:"));
        EXPECT_THAT(s[0], Not(HasSubstr(phrase(1017).substr(0, 10))));
        EXPECT_THAT(alle(s), Not(HasSubstr("SECTION 16")));
        EXPECT_GT(seiteVon(s, phrase(549) + " ES 2:"), 1);
    }
}

// A scenario whose list of contributing scenarios runs over more than six pages: every entry
// is listed once, with the page its details begin on, and the details of the hundredth and
// later ones follow in their order.
TEST_F(ExpoAnhangPdf, LongListOfContributingScenariosIsListedWhole)
{
    auto daten = kopie("NC-3001", "en-GB");
    auto& k = daten->KundenDaten();
    k.Drucken = false;
    auto& es1 = k.ExpoSzenarien.at(1);
    k.ExpoSzenarien.erase(2);
    const productdata::TKundenBeitragendesSzenario vorlage = es1.Beitragende.at(1);
    es1.Beitragende.clear();
    constexpr int kAnzahl = 180;
    for (int i = 1; i <= kAnzahl; ++i) {
        productdata::TKundenBeitragendesSzenario e = vorlage;
        const std::string nr = std::to_string(1000 + i).substr(1);
        e.Kurztitel = "Task " + nr + ": spraying in a ventilated booth, batch transfer and "
                      "cleaning of the spray equipment";
        e.CsTyp = 'X';
        e.RmmPersonal.clear();
        e.RmmTechnical.clear();
        es1.Beitragende.push_back(e);
    }
    const auto s = seiten(daten);
    const std::string text = alle(s);
    const std::string ersterBeitrag = phrase(549) + " ES 1 - " + phrase(434) + " 1\n";
    const auto listenEnde = text.find(ersterBeitrag);
    ASSERT_NE(listenEnde, std::string::npos);
    const std::string liste = text.substr(0, listenEnde);
    EXPECT_GT(vorkommen(liste, phrase(435) + ":"), 6) << "pages of the list";
    for (int i = 1; i <= kAnzahl; ++i) {
        const std::string nr = std::to_string(1000 + i).substr(1);
        SCOPED_TRACE(nr);
        EXPECT_EQ(vorkommen(liste, "Task " + nr + ":"), 1);
        const std::string intro =
            phrase(549) + " ES 1 - " + phrase(434) + " " + std::to_string(i) + "\n";
        const int seite = seiteVon(s, intro);
        ASSERT_GT(seite, 0);
        EXPECT_EQ(listenSeite(liste, std::to_string(i) + " Task " + nr + ":"), seite);
        EXPECT_THAT(s[static_cast<std::size_t>(seite) - 1], HasSubstr(intro + "Task " + nr + ":"));
    }
    // Layout and print pass put every paragraph at the same place.
    EXPECT_THAT(log(), Not(HasSubstr("Layoutwert")));
}

TEST_F(ExpoAnhangPdf, ScenarioWithoutContributingScenariosOrGuidance)
{
    auto daten = kopie("NC-3001", "en-GB");
    auto& k = daten->KundenDaten();
    k.Drucken = false;
    auto& es2 = k.ExpoSzenarien.at(2);
    es2.Beitragende.clear();
    es2.HinweiseDU.clear();
    // Switched off: skipped entirely.
    k.ExpoSzenarien.at(1).Drucken = false;
    const auto s = seiten(daten);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_THAT(s[0], HasSubstr(phrase(549) + " ES 2:"));
    EXPECT_THAT(s[0], Not(HasSubstr(phrase(549) + " ES 1:")));
    EXPECT_THAT(s[0], Not(HasSubstr(phrase(435))));
    EXPECT_THAT(s[0], HasSubstr(phrase(761) + "\n" + phrase(521)));
}

TEST_F(ExpoAnhangPdf, RecordWithoutScenariosAndWithoutMainBodyEndsAtOnce)
{
    auto daten = kopie("NC-1001", "de-DE");
    daten->KundenDaten().ExpoSzenarien.clear();
    daten->KundenDaten().Drucken = false;
    const auto s = seiten(daten);
    EXPECT_EQ(s.size(), 1u);
    EXPECT_THAT(log(), HasSubstr("Index 0 für Exposzenarien zu groß!"));
}

TEST_F(ExpoAnhangPdf, SheetWithoutScenariosEndsWithItsMainBody)
{
    const auto s = seiten(u.laden("NC-2001", "de-DE"));
    ASSERT_FALSE(s.empty());
    EXPECT_THAT(s.back(), Not(HasSubstr(phrase(549))));
    EXPECT_THAT(log(), Not(HasSubstr("Exposzenarien")));
}

} // namespace
} // namespace sds

namespace sds {
namespace {

// The ethyl acetate sample lists 181 contributing scenarios of its industrial scenario over
// more than six pages, in both its EU sheets.
TEST_F(ExpoAnhangPdf, SampleSolventListsEveryContributingScenarioOnce)
{
    for (const char* locale : {"de-DE", "en-GB"}) {
        SCOPED_TRACE(locale);
        const auto daten = u.laden("NC-3002", locale);
        ASSERT_TRUE(daten);
        const auto& es1 = daten->KundenDaten().ExpoSzenarien.at(1);
        ASSERT_GT(es1.Beitragende.size(), 99u);
        const auto s = seiten(daten);
        const std::string text = alle(s);
        const auto listenEnde = text.find(phrase(549) + " ES 1 - " + phrase(434) + " 1\n");
        ASSERT_NE(listenEnde, std::string::npos);
        const std::string liste = text.substr(text.find(phrase(549) + " ES 1:"),
                                              listenEnde - text.find(phrase(549) + " ES 1:"));
        EXPECT_GT(vorkommen(liste, phrase(435) + ":"), 6) << "pages of the list";
        for (std::size_t c = 0; c < es1.Beitragende.size(); ++c) {
            const std::string nummer = std::to_string(c + 1) + " ";
            const std::string titel = es1.Beitragende[c].Kurztitel.substr(0, 30);
            SCOPED_TRACE(titel);
            const std::string intro =
                phrase(549) + " ES 1 - " + phrase(434) + " " + std::to_string(c + 1) + "\n";
            const int seite = seiteVon(s, intro);
            ASSERT_GT(seite, 0);
            // An entry begins a line, or follows the label on the first line of a page.
            const int zeile = listenSeite(liste, "\n" + nummer + titel);
            EXPECT_EQ(zeile > 0 ? zeile : listenSeite(liste, ": " + nummer + titel), seite);
        }
        EXPECT_GT(seiteVon(s, phrase(549) + " ES 2:"), seiteVon(s, anfang(761)));
    }
}

} // namespace
} // namespace sds
