/*
 * Checks sections 4 to 8 of sample products as they come out in PDF/A. The sheets are written and
 * read back as text once per suite, and each test hands expectReadBack a list of cases. A case
 * names the product, the locale, a heading text, an empty string and the texts expected in the
 * read-back. One test also looks into a sheet's whole text directly through pdfText.
 */
#include "sds/tests/SampleSheetPdf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sds {
namespace {

// Sample products' sheets written as PDF/A and read back as text, each written once for all
// tests of the suite.
class Abschnitte4bis8Pdf : public ::testing::Test {
protected:
    // Created once before the first test of the suite and shared by all of them, so every test
    // reads the same sheets and none may change them.
    static void SetUpTestSuite()
    {
        s_sheets = std::make_unique<test::SampleSheetTexts>("taviro-abschnitte4bis8");
    }
    // Releasing the store after the last test ends the shared sheets with the suite.
    static void TearDownTestSuite() { s_sheets.reset(); }

    static void pruefen(const std::vector<test::ReadBackCase>& faelle)
    {
        // Dereferences s_sheets, so it may only be called between suite setup and teardown.
        test::expectReadBack(*s_sheets, faelle);
    }
    static const std::string& pdfText(const std::string& kennung, const std::string& locale)
    {
        // The reference points into the shared store and stays valid until teardown.
        return s_sheets->text(kennung, locale);
    }

private:
    // static inline gives the suite a single store without a definition outside the class.
    static inline std::unique_ptr<test::SampleSheetTexts> s_sheets;
};

TEST_F(Abschnitte4bis8Pdf, FirstAidReadsBackRouteByRoute)
{
    // The same product in two locales, then a second product. The British and German cases expect
    // the 4.1 subheading in their own language and each route label, and the second product's case
    // expects the route labels with its own texts.
    pruefen(
        {{"NC-1002",
          "en-GB",
          "SECTION 4: First aid measures",
          "",
          {"4.1 Description of first aid measures",
           "General information:", "First aider: pay attention to self-protection.",
           "In case of inhalation:", "Fresh air.", "Following skin contact:", "at least 15 minutes",
           "After eye contact:", "After swallowing:", "Do not induce vomiting",
           "Most important symptoms and effects, both acute and delayed", "Severe burns",
           "4.3 Indication of any immediate medical attention and special treatment needed",
           "delayed pulmonary oedema"}},
         {"NC-1002",
          "de-DE",
          "ABSCHNITT 4: Erste-Hilfe-Maßnahmen",
          "",
          {"4.1 Beschreibung der Erste-Hilfe-Maßnahmen",
           "Allgemeine Hinweise:", "Ersthelfer: auf Selbstschutz achten.", "Nach Einatmen:",
           "Nach Hautkontakt:", "Nach Augenkontakt:", "Nach Verschlucken:", "Kein Erbrechen",
           "Wichtigste akute und verzögert auftretende Symptome und Wirkungen",
           "Schwere Verätzungen", "Lungenödem"}},
         {"NC-1001",
          "en-GB",
          "SECTION 4: First aid measures",
          "",
          {"General information:", "Remove contaminated clothing.",
           "In case of inhalation:", "Following skin contact:", "After eye contact:",
           "After swallowing:", "Treat symptomatically."}}});
}

TEST_F(Abschnitte4bis8Pdf, FireFightingReadsBackWithMediaHazardsAndEquipment)
{
    // The British and German cases expect the numbered subsections 5.1 to 5.3. The US case expects
    // a heading without the "SECTION 5:" prefix and lists no numbered subsections, but the flash
    // point line and its own media texts.
    pruefen({{"NC-1001",
              "en-GB",
              "SECTION 5: Firefighting measures",
              "",
              {"5.1 Extinguishing media", "Suitable extinguishing media:", "Alcohol-resistant foam",
               "Extinguishing media which must not be used for safety", "Full water jet.",
               "5.2 Special hazards arising from the substance or mixture",
               "Vapours are heavier than air", "5.3 Advice for firefighters",
               "Special protective equipment for firefighters:", "self-contained breathing",
               "Additional information:", "Hazchem-Code: 2YE", "Cool endangered containers"}},
             {"NC-1002",
              "de-DE",
              "ABSCHNITT 5: Maßnahmen zur Brandbekämpfung",
              "",
              {"5.1 Löschmittel", "Geeignete Löschmittel:", "Das Produkt selbst brennt nicht.",
               "Wasser direkt auf das Produkt.", "5.2 Besondere vom Stoff oder Gemisch",
               "Wasserstoff", "5.3 Hinweise für die Brandbekämpfung",
               "Besondere Schutzausrüstung für die Brandbekämpfung:"}},
             {"NC-1003",
              "en-US",
              "Firefighting measures",
              "",
              {"Flash point/flash point range:", "not applicable", "Suitable extinguishing media:",
               "Use extinguishing measures that suit", "Not combustible.", "alkali-resistant"}}});
}

TEST_F(Abschnitte4bis8Pdf, AccidentalReleaseReadsBackWithPrecautionsAndCleaningUp)
{
    // Three locales with three heading styles: the British case expects the numbered subsections
    // 6.1 to 6.3, and the US and en-UN cases expect unnumbered labels with their own precaution
    // and cleaning texts.
    pruefen(
        {{"NC-1002",
          "en-GB",
          "SECTION 6: Accidental release measures",
          "",
          {"6.1 Personal precautions, protective equipment and emergency procedures",
           "Avoid contact with skin and eyes.", "6.2 Environmental precautions",
           "Do not allow to enter drains", "6.3 Methods and material for containment and",
           "acid-binding material"}},
         {"NC-1003",
          "en-US",
          "Accidental release measures",
          "",
          {"Personal precautions:", "Avoid contact with skin and eyes.", "Environmental measures:",
           "increase of pH", "Methods for cleaning up:", "neutralise residues"}},
         {"NC-1004",
          "en-UN",
          "Accidental release measures",
          "",
          {"Personal precautions, protective equipment and emergency procedures",
           "Remove all sources of ignition.", "Environmental precautions",
           "Risk of explosion in drains.", "Methods and material for containment and cleaning up",
           "liquid-binding material"}}});
}

TEST_F(Abschnitte4bis8Pdf, HandlingAndStorageReadBackWithTheGermanStorageClass)
{
    // The German case expects the storage class label with its class text. The British case lists
    // only the labels both share, and the check after it proves the storage class label is absent
    // from the whole British sheet.
    pruefen({{"NC-1002",
              "de-DE",
              "ABSCHNITT 7: Handhabung und Lagerung",
              "",
              {"7.1 Schutzmaßnahmen zur sicheren Handhabung",
               "Hinweise zum sicheren Umgang:", "Säure in das Wasser",
               "Hinweise zum Brand- und Explosionsschutz:", "7.2 Bedingungen zur sicheren Lagerung",
               "Anforderungen an Lagerräume und Behälter:", "Nur im Originalbehälter aufbewahren.",
               "Zusammenlagerungshinweise:", "Lagerklasse:",
               "8B = Nicht brennbare ätzende Gefahrstoffe", "7.3 Spezifische Endanwendung(en)",
               "Grundchemikalie"}},
             {"NC-1002",
              "en-GB",
              "SECTION 7: Handling and storage",
              "",
              {"7.1 Precautions for safe handling", "Advices on safe handling:",
               "7.2 Conditions for safe storage", "Requirements for storerooms and containers:",
               "Hints on joint storage:", "7.3 Specific end use(s)"}}});
    // The storage class is a German rule: the British sheet has none.
    EXPECT_EQ(pdfText("NC-1002", "en-GB").find("Storage class:"), std::string::npos);
}

TEST_F(Abschnitte4bis8Pdf, ExposureControlsReadBackWithLimitValuesDnelPnecAndProtection)
{
    // The British case expects the limit table's header and cells, the DNEL/DMEL and PNEC blocks
    // with a value each, then 8.2 and the protection labels. The German case expects the same
    // substance twice, once under each of two limit lists. The US case expects its own heading,
    // two limit lists and the labels for eye/face and skin protection.
    pruefen({{"NC-1002",
              "en-GB",
              "SECTION 8: Exposure controls/personal protection",
              "",
              {"8.1 Control parameters",
               "Occupational exposure limit values:",
               "Substance",
               "CAS No.",
               "Sulphuric acid (mist)",
               "7664-93-9",
               "WEL long-term",
               "0.05",
               "thoracic fraction",
               "EH40/2005",
               "DNEL/DMEL:",
               "Workers",
               "inhalation",
               "long-term, local",
               "0.05 mg/m³",
               "PNEC:",
               "Freshwater",
               "0.0025 mg/l",
               "8.2 Exposure controls",
               "Local exhaust ventilation.",
               "Personal protection equipment",
               "Respiratory protection:",
               "E-P2",
               "Hand protection:",
               "fluorinated rubber",
               "Eye protection:",
               "face shield",
               "Body protection:",
               "General protection and hygiene measures:"}},
             {"NC-1002",
              "de-DE",
              "ABSCHNITT 8: Begrenzung und Überwachung der",
              "",
              {"8.1 Zu überwachende Parameter", "Arbeitsplatzgrenzwerte:", "Schwefelsäure",
               "7664-93-9", "AGW", "0,1 E", "TRGS 900", "Schwefelsäure", "7664-93-9", "IOELV",
               "0,05", "thorakale Fraktion", "DNEL/DMEL:", "Arbeitnehmer", "PNEC:", "Süßwasser",
               "Handschutz:", "Augenschutz:", "Körperschutz:"}},
             {"NC-1003",
              "en-US",
              "Exposure controls / personal protection",
              "",
              {"Exposure guidelines", "Sodium hydroxide", "1310-73-2", "OSHA PEL", "ACGIH TLV-C",
               "Eye/face protection:", "Skin protection:"}}});
}

} // namespace
} // namespace sds
