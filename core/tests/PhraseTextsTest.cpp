#include "core/TLocaleRes.h"

#include <gtest/gtest.h>

namespace {

// Phrases as the documents quote them, in the two columns every phrase has.
struct QuotedPhrase {
    int number;
    std::string_view english;
    std::string_view german;
};

constexpr QuotedPhrase kQuoted[] = {
    {36, "Operational Instructions (generic)", "Betriebsanweisungen (allgemein)"},
    {276, "Safety Data Sheets", "Sicherheitsdatenblätter"},
    {371, "Physical state at {temp 20} and 101.3 kPa", "Aggregatzustand bei {temp 20} und 101,3 kPa"},
    {385, "Information on basic physical and chemical properties",
     "Angaben zu grundlegenden physikalischen und chemischen Eigenschaften"},
    {480, "Specific classification", "Spezifische Einstufung"},
    {621, "Recommendations for waste (residue) disposal",
     "Empfehlungen zur Entsorgung von Abfällen (Rückständen)"},
    {852, "Reactivity", "Reaktivität"},
    {968, "UN number", "UN-Nummer"},
    {1015, "1. Identification of the substance/mixture and of the company/undertaking",
     "1. Bezeichnung des Stoffs bzw. des Gemischs und des Unternehmens"},
    {1092, "Respiratory protection:", "Atemschutz:"},
    {1274, "UN proper shipping name", "Ordnungsgemäße UN-Versandbezeichnung"},
};

TEST(PhraseTexts, QuotedPhrasesReadInEnglishAndGerman)
{
    core::TLocaleRes english;
    english.SetLocale("en-GB");
    core::TLocaleRes german;
    german.SetLocale("de-DE");
    for (const QuotedPhrase& phrase : kQuoted) {
        SCOPED_TRACE(phrase.number);
        EXPECT_EQ(english.LoadString(phrase.number), phrase.english);
        EXPECT_EQ(german.LoadString(phrase.number), phrase.german);
    }
}

TEST(PhraseTexts, EnumerationLettersKeepTheirTrailingBlank)
{
    core::TLocaleRes english;
    english.SetLocale("en-GB");
    EXPECT_EQ(english.LoadString(732), "a) ");
}

} // namespace
