#include "sds/abschnitt15/tests/NationalSheet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sds {
namespace {

// The phrase of the country name in the heading of a country's regulations.
const std::map<std::string, int> kLandPhrase = {
    {"DE", 489}, {"AT", 815}, {"CH", 866}, {"PL", 826}, {"HU", 1271},
    {"GB", 669}, {"FR", 556}, {"BE", 437}, {"AU", 401}, {"CA", 458},
    {"JP", 705}, {"KR", 728}, {"CN", 463}, {"EU", 176}, // "EU Member States" on the current EU
                                                        // formats
};

struct Sample {
    const char* kennung;
    const char* locale;
};

// Every record of the sample delivery but the Chinese one, which lays out in fonts of its own
// and gives the trace engine no chapter outline to find section 15 by.
constexpr Sample kSamples[] = {
    {"NC-1001", "de-DE"}, {"NC-1001", "en-GB"}, {"NC-1001", "en-US"}, {"NC-1001", "fr-FR"},
    {"NC-1001", "en-UN"}, {"NC-1002", "de-DE"}, {"NC-1002", "en-GB"},
    {"NC-1002", "en-US"}, {"NC-1002", "fr-FR"}, {"NC-1003", "de-DE"}, {"NC-1003", "en-GB"},
    {"NC-1003", "en-US"}, {"NC-1003", "fr-FR"}, {"NC-1004", "de-DE"}, {"NC-1004", "en-GB"},
    {"NC-1004", "en-US"}, {"NC-1004", "fr-FR"}, {"NC-1004", "en-UN"}, {"NC-1005", "de-DE"},
    {"NC-1005", "en-GB"}, {"NC-1005", "en-US"}, {"NC-1005", "fr-FR"}, {"NC-1006", "de-DE"},
    {"NC-1006", "en-GB"}, {"NC-1006", "en-US"}, {"NC-1006", "fr-FR"}, {"NC-2001", "de-DE"},
    {"NC-2001", "en-GB"}, {"NC-2001", "fr-FR"}, {"NC-3001", "de-DE"}, {"NC-3001", "en-GB"},
    {"NC-3001", "en-US"}, {"NC-3001", "fr-FR"},
};

class SampleNationalParagraphs : public test::NationalSheet {};

TEST_F(SampleNationalParagraphs, EverySampleSheetShowsTheParagraphsOfItsCountries)
{
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(std::string(s.kennung) + " " + s.locale);
        const auto daten = u.laden(s.kennung, s.locale);
        ASSERT_TRUE(daten);
        const auto texts = sectionFor(daten);
        const std::string national = sheet().Phrase(793) + " - ";
        const auto& laender = daten->KundenDaten().IsoLaender;
        for (std::size_t i = 0; i < laender.size(); ++i) {
            const std::string& land = laender[i];
            if (land == "US") {
                const bool eigen = i < daten->KundenDaten().IsoLaenderKurz.size();
                const std::string vorschriften = sheet().Phrase(793);
                EXPECT_TRUE(
                    test::hasText(texts, vorschriften + " - U.S. Federal Regulations") ||
                    (eigen && test::hasText(texts, vorschriften + " - U.S. State Regulations")))
                    << land;
                continue;
            }
            const auto phrase = kLandPhrase.find(land);
            if (phrase == kLandPhrase.end())
                continue;
            EXPECT_TRUE(test::hasText(texts, national + sheet().Phrase(phrase->second))) << land;
        }
    }
}

TEST_F(SampleNationalParagraphs, SampleSheetsCarryTheirCountriesRegulatoryContent)
{
    struct Inhalt {
        Sample sample;
        std::vector<std::string> texte;
    };
    const Inhalt faelle[] = {
        // German storage class and water hazard class, Austria's VbF class, Poland and Hungary.
        {{"NC-1001", "de-DE"},
         {"3 = Entzündbare Flüssigkeiten", "1 = schwach wassergefährdend AwSV, Anlage 1", "B",
          "Rozporządzenie Ministra Rodziny, Pracy i Polityki Społecznej"}},
        // The topcoat's federal and state tables and its Canadian table.
        {{"NC-3001", "en-US"}, {"Xylene (mixed isomers)", "Proposition 65", "Domestic Substances"}},
        // Acetone's hazard ratings where the rating block prints.
        {{"NC-1001", "en-UN"},
         {"NFPA 704: health 1, flammability 3, instability 0", "HEALTH",
          "Class 2 organic solvent"}},
        // The British sheet: its Hazchem code and its own regulations, no foreign block.
        {{"NC-1001", "en-GB"},
         {"2YE", "The Control of Major Accident Hazards Regulations 2015 (COMAH): P5c"}},
    };
    for (const Inhalt& f : faelle) {
        SCOPED_TRACE(std::string(f.sample.kennung) + " " + f.sample.locale);
        const auto texts = sectionFor(u.laden(f.sample.kennung, f.sample.locale));
        for (const std::string& text : f.texte)
            EXPECT_GE(test::countStarting(texts, text), 1) << text;
    }
}

} // namespace
} // namespace sds
