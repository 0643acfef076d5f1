/*
 * Tests TOutputInstructionsListe through test::Testliste, an output engine and a CSV file. They
 * cover CsvFeld folding line breaks, CSV export after layout, footer and heading text from the
 * global catalogue, list font sizing, the page-break rule and footer placeholder filling.
 * ListeTest gives each test a fresh engine and a temporary file path, which it removes in
 * TearDown.
 */
#include "layout/TOutputInstructionsListe.h"
#include "layout/TOutput.h"

#include "core/ILocaleRes.h"
#include "core/SettingsSections.h"
#include "core/TLocaleRes.h"
#include "layout/tests/LayoutTestSupport.h"
#include "layout/tests/TestDokumente.h"
#include "platform/file/AtomicFile.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

namespace layout {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;

const std::filesystem::path kExpectedFolder =
    testsupport::sourceDir() / "layout" / "tests" / "expected";

// Reads an expected file from the source tree. A read failure is recorded as a non-fatal failure,
// and the function then returns an empty string so the comparison fails visibly.
std::string erwartet(const char* name)
{
    auto inhalt = platform::readWholeFile(kExpectedFolder / name);
    EXPECT_TRUE(inhalt) << inhalt.error();
    return inhalt ? *inhalt : std::string();
}

TEST(CsvFeld, LineBreaksBecomeOneBlankPerRun)
{
    struct Fall {
        std::string_view ein, aus;
    };
    // Each run of CR and LF characters, in any mix, becomes one blank, and a leading run gives a
    // leading blank. Tabs pass through unchanged.
    constexpr Fall kFaelle[] = {
        {"Wort\r\nWort", "Wort Wort"}, {"a\r\r\n\nb", "a b"}, {"a\nb\rc", "a b c"},
        {"ohne", "ohne"},              {"\r\nvorn", " vorn"}, {"a\tb", "a\tb"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.ein);
        EXPECT_EQ(CsvFeld(f.ein), f.aus);
    }
}

class ListeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps concurrent test processes from sharing one file.
        m_datei = std::filesystem::temp_directory_path() /
                  ("taviro-liste-" + std::to_string(::getpid()) + ".csv");
    }
    void TearDown() override { std::filesystem::remove(m_datei); }

    test::BasicTraceEngine<TOutput> m_engine;
    std::filesystem::path m_datei;
};

TEST_F(ListeTest, ExportsEveryEntryOnceIncludingTheOneAfterARequestedPageBreak)
{
    // A page break is requested before the entry at index 2, so "Salz" starts page 2. Its row must
    // still be exported exactly once.
    test::Testliste liste(&m_engine.settings, {"Eisen", "Zeile eins\r\nZeile zwei", "Salz"}, 1,
                          {2});
    liste.SetAusgabe(&m_engine.out);
    ASSERT_TRUE(m_engine.out.DoCalcLayoutNow());
    ASSERT_EQ(m_engine.out.MaxPage(), 2) << "the third entry starts page 2";
    ASSERT_TRUE(liste.CsvSpeichern(m_datei));
    auto inhalt = platform::readWholeFile(m_datei);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(*inhalt, erwartet("liste.tsv"));
}

TEST_F(ListeTest, OverflowingEntryLaidOutTwiceIsExportedOnce)
{
    std::vector<std::string> namen;
    for (int i = 1; i <= 60; ++i)
        namen.push_back("Stoff " + std::to_string(i));
    test::Testliste liste(&m_engine.settings, namen, 7);
    liste.SetAusgabe(&m_engine.out);
    ASSERT_TRUE(m_engine.out.DoCalcLayoutNow());
    ASSERT_GE(m_engine.out.MaxPage(), 2);

    // The header row plus 60 distinct rows. Layout rerun by CalcLayout and by switching sheets
    // must not add duplicate rows.
    const auto pruefen = [&] {
        ASSERT_EQ(liste.CsvDaten.size(), 61u);
        EXPECT_EQ(liste.CsvDaten.front(), "Nummer\tName");
        std::set<std::string> gesehen(liste.CsvDaten.begin() + 1, liste.CsvDaten.end());
        EXPECT_EQ(gesehen.size(), 60u);
    };
    pruefen();
    m_engine.out.CalcLayout();
    ASSERT_TRUE(m_engine.out.DoCalcLayoutNow());
    pruefen();
    ASSERT_TRUE(m_engine.out.SetActiveSheet(2));
    pruefen();
}

TEST_F(ListeTest, SectionHeadingAndFooterComeFromTheProgramsCatalogue)
{
    auto katalog = std::make_shared<core::TLocaleRes>();
    katalog->SetLocale("en-GB");
    // The catalogue is set globally and reset right after drawing, so later tests do not see
    // en-GB.
    core::LocaleRes().set(katalog);
    m_engine.settings.set(core::kTaviroOptions, "Footer", "rechts $m$unten");
    test::Testliste liste(&m_engine.settings, {"Eisen", "Salz"}, 1);
    liste.Sektion = "de-DE";
    liste.SetGedrucktVon("Labor Nord");
    liste.SetAusgabe(&m_engine.out);
    ASSERT_TRUE(m_engine.out.SetActiveSheet(1));
    core::LocaleRes().reset();

    const std::string spur = m_engine.canvas.text();
    // $m$ is dropped in a list footer, so "rechts $m$unten" prints as "rechts unten".
    for (const char* text : {"\"Language de-DE\"", "\"printed by Labor Nord\"", "\"rechts unten\"",
                             "\"Eisen\""}) {
        EXPECT_NE(spur.find(text), std::string::npos) << text << " in\n" << spur;
    }
    EXPECT_EQ(spur.find("Language de-DE", spur.find("Language de-DE") + 1), std::string::npos)
        << "the heading is printed once";
    // CsvSprache takes the value of Sektion.
    EXPECT_EQ(liste.CsvSprache, "de-DE");
    EXPECT_GT(liste.ftx1 - liste.ftx0 + liste.fty1 - liste.fty0, 0) << "extent of the right footer";
}

TEST_F(ListeTest, ListFontsFollowTheFieldAndContentSizes)
{
    // FontSizeLists "80" becomes the output's start factor. Only the fonts named FName and IName
    // take the list's field and content sizes; any other font keeps its size of 30.
    m_engine.settings.set(core::kTaviroOptions, "FontSizeLists", "80");
    TOutput& out = m_engine.out;
    const int feld = out.AddFont({"FName", "Arial", 0, 30});
    const int inhalt = out.AddFont({"IName", "Arial", 0, 30});
    const int andere = out.AddFont({"XName", "Arial", 0, 30});
    test::Testliste liste(&m_engine.settings, {"Eisen"}, 1);
    liste.SetAusgabe(&out);
    ASSERT_TRUE(out.DoCalcLayoutNow());
    EXPECT_EQ(out.SchriftStartfaktor(), 80);
    EXPECT_EQ(out.Fonts().GetFont(feld).Size, liste.FeldInfo.Size);
    EXPECT_EQ(out.Fonts().GetFont(inhalt).Size, liste.InhaltInfo.Size);
    EXPECT_EQ(out.Fonts().GetFont(andere).Size, 30);
    EXPECT_NE(liste.FeldInfo.Size, liste.InhaltInfo.Size);
}

TEST_F(ListeTest, NothingCollectedSavesNoFile)
{
    test::Testliste liste(&m_engine.settings, {"Eisen"}, 1);
    // Without a layout run CsvDaten stays empty, so CsvSpeichern fails and creates no file.
    EXPECT_FALSE(liste.CsvSpeichern(m_datei));
    EXPECT_FALSE(std::filesystem::exists(m_datei));
}

TEST(TOutputInstructionsListe, LanguagesForceAPageBreakPerSection)
{
    test::Testliste liste(nullptr, {"a"}, 1);
    // Seitenwechsel is true when Sprachen is non-empty or when it has been set explicitly.
    EXPECT_FALSE(liste.Seitenwechsel());
    liste.Sprachen = "de-DE";
    EXPECT_TRUE(liste.Seitenwechsel());
    liste.Sprachen.clear();
    liste.SetSeitenwechsel(true);
    EXPECT_TRUE(liste.Seitenwechsel());
}

TEST(TOutputInstructionsListe, FooterOptionDropsDocumentPlaceholdersAndShowsToday)
{
    test::MapSettings settings;
    settings.set(core::kTaviroOptions, "FooterL", "Stand $b$ $m$Liste $d$$sn$$il$");
    test::Testliste liste(&settings, {"a"}, 1);
    liste.SetToday([] { return 2026y / 3 / 5d; });
    // $b$ gives today as dd.mm.yyyy, here 05.03.2026, while $m$, $d$, $sn$ and $il$ are dropped.
    // The trailing blank before "Liste" and at the end stays.
    EXPECT_EQ(liste.LeseFussOption("", "FooterL"), "Stand 05.03.2026 Liste ");
}

} // namespace
} // namespace layout
