#include "core/PluralForms.h"

#include "core/LanguageNames.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

TEST(PluralForms, TheCategoryFollowsTheLanguagesRulesForWholeNumbersAndDecimals)
{
    struct Case {
        const char* locale;
        const char* zahl;
        const char* kategorie;
    };
    constexpr Case kCases[] = {
        {"pl-PL", "1", "one"},     {"pl-PL", "3", "few"},    {"pl-PL", "24", "few"},
        {"pl-PL", "12", "many"},   {"pl-PL", "500", "many"}, {"pl-PL", "0.5", "other"},
        {"ru-RU", "21", "one"},    {"ru-RU", "11", "many"},  {"de-DE", "1", "one"},
        {"de-DE", "1.5", "other"}, {"fr-FR", "0.5", "one"},  {"fr-FR", "2", "other"},
        {"ja-JP", "1", "other"},   {"xx-XX", "1", "other"},  {"de-DE", "viel", "other"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.zahl);
        EXPECT_EQ(pluralCategory(c.locale, c.zahl), c.kategorie);
    }
}

TEST(PluralForms, AFormsTextNamesTheWordsTheCatalogueWordsDoNotCover)
{
    constexpr std::string_view polish = "one=Punkt|few=Punkty|many=Punktów|other=Punktu";
    EXPECT_EQ(pluralForm(polish, "few", "Punkt", "Punkty"), "Punkty");
    EXPECT_EQ(pluralForm(polish, "many", "Punkt", "Punkty"), "Punktów");
    EXPECT_EQ(pluralForm(polish, "two", "Punkt", "Punkty"), "Punktu"); // the text's other
    EXPECT_EQ(pluralForm("", "one", "Point", "Points"), "Point");
    EXPECT_EQ(pluralForm("", "many", "Point", "Points"), "Points");
    EXPECT_EQ(pluralForm("other=Puan", "one", "Puan", "Puanlar"), "Puan");
    EXPECT_EQ(pluralForm("other=Puan", "other", "Puan", "Puanlar"), "Puan");
    EXPECT_EQ(pluralForm("garbage|few=", "few", "a", "b"), "");
}

TEST(LanguageNames, NamesALanguageInTheLanguageOfAnotherLocale)
{
    EXPECT_EQ(languageName("en-GB", "it-IT"), "inglese");
    EXPECT_EQ(languageName("en-GB", "de-DE"), "Englisch");
    EXPECT_EQ(languageName("fr-FR", "fr-FR"), "français");
    EXPECT_EQ(languageName("qq-QQ", "de-DE"), "qq-QQ");
}

} // namespace
} // namespace core
