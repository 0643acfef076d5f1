#include "core/TLocaleRes.h"

#include "core/Debug.h"
#include "core/Logging.h"
#include "core/NumberNameOptions.h"
#include "core/PhraseRangeError.h"
#include "core/StreamLogging.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace core {
// Compiled from core/tests/data/phrases at build time.
const PhraseCatalogue& fixturePhraseCatalogue();
} // namespace core

namespace {

using core::TLocaleRes;

class TLocaleResTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::Logging().set(
            std::make_shared<core::StreamLogging>(m_log, core::TMeldungsart::maVerbose));
    }
    void TearDown() override
    {
        core::Logging().reset();
        core::setNumberNameOptionsReader({});
    }

    static void setOptions(std::string numberNameString, int numberName)
    {
        core::setNumberNameOptionsReader([=] {
            return std::optional<core::NumberNameOptions>({numberNameString, numberName});
        });
    }

    std::ostringstream m_log;
    TLocaleRes m_res{core::fixturePhraseCatalogue()};
};

TEST_F(TLocaleResTest, NewObjectReadsColumnZeroWithEmptyLocaleAndLabels)
{
    EXPECT_EQ(m_res.GetLocale(), "");
    EXPECT_EQ(m_res.LoadString(0), "Null");
    EXPECT_EQ(m_res.LoadStringKennung(), "");
    EXPECT_EQ(m_res.LoadStringKennungLang(), "");
}

TEST_F(TLocaleResTest, LoadStringReadsTheColumnOfTheLocale)
{
    struct Case {
        std::string_view locale;
        int phrase;
        std::string_view text;
    };
    const Case kCases[] = {
        {"de-AT", 0, "Null"},
        {"de-AT", 1354, "Letzte Phrase"},
        {"sq-AL", 5, "Nur Deutsch und Englisch"},
        {"en-GB", 0, "Zero"},
        {"en-IE", 20, "Gemeinsam"},
        {"fr-CH", 0, "Zéro"},
        {"de-DE", 10, "Zeile 1\nZeile 2"},
        {"de-DE", 12, "Pfad C:\\Daten\\ \"zitiert\""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.phrase));
        m_res.SetLocale(c.locale);
        EXPECT_EQ(m_res.LoadString(c.phrase), c.text);
    }
    EXPECT_EQ(m_log.str(), "");
}

TEST_F(TLocaleResTest, MissingTextReadsEmptyWithoutFallbackToAnotherColumn)
{
    m_res.SetLocale("fr-FR");
    EXPECT_EQ(m_res.LoadString(5), ""); // German and English have it
    EXPECT_EQ(m_res.LoadString(1354), "");
    m_res.SetLocale("ja-JP"); // a column without any file
    EXPECT_EQ(m_res.LoadString(0), "");
}

TEST_F(TLocaleResTest, LoadStringOutsideThePhraseRangeRaises)
{
    for (const std::string locale : {"de-DE", "en-GB", "ja-JP"}) {
        m_res.SetLocale(locale);
        for (int phrase : {-1, 1355, 100000}) {
            SCOPED_TRACE(locale + " " + std::to_string(phrase));
            EXPECT_THROW((void)m_res.LoadString(phrase), core::PhraseRangeError);
        }
    }
}

TEST_F(TLocaleResTest, CatalogueEntriesOutsideTheTablesRaise)
{
    // A catalogue whose index is too short or names a text the table lacks.
    const std::vector<std::uint16_t> index(core::kPhraseCount + 1, 7);
    const std::vector<std::string_view> texts{""};
    const core::PhraseCatalogue broken{index, texts};
    TLocaleRes res(broken);
    EXPECT_THROW((void)res.LoadString(0), core::PhraseRangeError);
    res.SetLocale("en-GB");
    EXPECT_THROW((void)res.LoadString(1), core::PhraseRangeError);
}

TEST_F(TLocaleResTest, SetLocaleKeepsTheGivenTextAndTakesTheFallbackColumn)
{
    m_res.SetLocale("de-AT");
    EXPECT_EQ(m_res.GetLocale(), "de-AT");
    EXPECT_EQ(m_res.GetLCID("de-AT"), 0x0C07);
    EXPECT_EQ(m_log.str(), "");

    m_res.SetLocale("en-XX");
    EXPECT_EQ(m_res.GetLocale(), "en-XX");
    EXPECT_EQ(m_res.LoadString(1), "English (Philippines) column"); // column 44
    EXPECT_EQ(m_log.str(), "verbose: ISO-Locale en-XX unbekannt. TX8 verwendet stattdessen "
                           "en-PH für Spracheinstellungen.\n");
}

TEST_F(TLocaleResTest, ConventionsAnswerForTheGivenLocaleNotTheObjects)
{
    m_res.SetLocale("en-US");
    EXPECT_EQ(m_res.GetDecimalSeparator("de-DE"), ",");
    EXPECT_EQ(m_res.GetThousandSeparator("de-DE"), ".");
    EXPECT_EQ(m_res.GetThousandSeparator("sq-AL"), "\u00A0");
    EXPECT_EQ(m_res.GetTemperatureUnit("en-US"), 'F');
    EXPECT_EQ(m_res.GetTemperatureUnit("de-DE"), 'C');
    EXPECT_EQ(m_res.GetDateFormat("lv-LV"), "T.M.J.");
    EXPECT_EQ(m_res.GetSdbLaender("de-LU"), "LU,DE,FR,EU;");
    EXPECT_EQ(m_res.GetOffset("EN-us"), 1000); // case-sensitive: default row
    EXPECT_EQ(m_res.GetDecimalSeparator("de_AT"), ",");
    EXPECT_EQ(m_res.GetDateFormat("de"), "T/M/J");
    EXPECT_EQ(m_log.str(), "verbose: ISO-Locale EN-us unbekannt. \n"
                           "verbose: ISO-Locale de_AT unbekannt. TX8 verwendet stattdessen de-AT "
                           "für Ländereinstellungen.\n"
                           "verbose: ISO-Locale de unbekannt. \n");
}

TEST_F(TLocaleResTest, ProductNumberLabelsFollowTheOptionsAtSetLocale)
{
    struct Case {
        std::string_view locale;
        std::string numberNameString;
        int numberName;
        std::string_view kurz, lang;
    };
    const Case kCases[] = {
        {"de-DE", "", 0, "Material-Nr.", "Materialnummer"},
        {"de-DE", "", -1, "Material-Nr.", "Materialnummer"},
        {"de-DE", "", 1, "Artikel-Nr.", "Artikelnummer"},
        {"de-DE", "", 2, "Produkt-Nr.", "Produktnummer"},
        {"de-DE", "", 3, "", ""},
        {"en-GB", "", 1, "Article No.", "Article number"},
        {"fr-FR", "", 0, "N° de matériel", "Numéro de matériel"},
        {"fr-FR", "", 2, "", ""}, // the French column has no text for these
        {"en-GB", "Charge", 2, "Charge", "Charge"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.numberNameString + " " +
                     std::to_string(c.numberName));
        setOptions(c.numberNameString, c.numberName);
        m_res.SetLocale(c.locale);
        EXPECT_EQ(m_res.LoadStringKennung(), c.kurz);
        EXPECT_EQ(m_res.LoadStringKennungLang(), c.lang);
    }
}

TEST_F(TLocaleResTest, LabelsAreTakenOnlyAtSetLocaleAndStayEmptyWithoutSettings)
{
    setOptions("", 1);
    m_res.SetLocale("de-DE");
    setOptions("", 2);
    EXPECT_EQ(m_res.LoadStringKennung(), "Artikel-Nr.");

    core::setNumberNameOptionsReader({});
    m_res.SetLocale("de-DE");
    EXPECT_EQ(m_res.LoadStringKennung(), "");
    EXPECT_EQ(m_res.LoadStringKennungLang(), "");
}

TEST(TLocaleResLifetime, CreationAndDestructionWriteDebugLinesWithTheSameIdentity)
{
    std::vector<std::string> lines;
    core::setDebugSink([&](std::string_view line) { lines.emplace_back(line); });
    std::make_shared<TLocaleRes>(core::fixturePhraseCatalogue()).reset();
    core::setDebugSink({});

    ASSERT_EQ(lines.size(), 2u);
    const std::regex create("TLocaleRes\\.Create - HashCode ([0-9A-F]{8})");
    const std::regex destroy("TLocaleRes\\.Destroy - HashCode ([0-9A-F]{8})");
    std::smatch created;
    std::smatch destroyed;
    ASSERT_TRUE(std::regex_match(lines[0], created, create)) << lines[0];
    ASSERT_TRUE(std::regex_match(lines[1], destroyed, destroy)) << lines[1];
    EXPECT_EQ(created[1], destroyed[1]);
}

} // namespace
