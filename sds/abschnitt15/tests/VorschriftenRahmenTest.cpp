#include "sds/abschnitt15/VorschriftenRahmen.h"

#include "sds/SdbClass.h"
#include "sds/SdbOrderTable.h"
#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt15/tests/Abschnitt15Texte.h"
#include "sds/tests/SdbBlatt.h"
#include "sds/tests/SdbParPrinting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono_literals;
using std::chrono::December;
using std::chrono::February;
using std::chrono::January;
using std::chrono::March;
using std::chrono::November;
using test::SdbBlatt;

// The headings and labels section 15 can show, in English. A section heading may wrap: its
// first drawn line begins with the text given here.
struct Kopf {
    std::string_view text;
    bool nurAnfang;
};
constexpr Kopf kKoepfe[] = {
    {"15.1 Safety, health and environmental", true},
    {"National legislation", false},
    {"National regulations - EC member states", false},
    {"National regulations - EU Member States", false},
    {"Volatile organic compounds (VOC):", false},
    {"Restrictions on use:", false},
    {"EC-number:", false},
    {"List number:", false},
    {"EU index number:", false},
    {"Further regulations, limitations and legal requirements:", false},
    {"International Conventions", false},
    {"International conventions and agreements", false},
    {"Further regulations, limitations and legal requirements", false},
    {"15.2 Chemical Safety Assessment", true},
};

// Of the texts drawn, the ones that are headings or labels of section 15, in drawing order.
std::vector<std::string> koepfe(const std::vector<std::string>& texte)
{
    std::vector<std::string> gefunden;
    for (const std::string& text : texte) {
        const auto kopf = std::find_if(std::begin(kKoepfe), std::end(kKoepfe), [&](const Kopf& k) {
            return k.nurAnfang ? text.starts_with(k.text) : text == k.text;
        });
        if (kopf != std::end(kKoepfe))
            gefunden.emplace_back(kopf->text);
    }
    return gefunden;
}

// Every text section 15 prints is set, so that each paragraph shows its headings.
void alleTexteSetzen(productdata::TKundenStammdaten& d)
{
    d.Voc = "VOC content 42 %";
    d.EuVerwendungsbeschr = "For professional users only";
    d.EuVorschriften = "Directive 2012/18/EU (Seveso III): P5c";
    d.EgNummer = "200-662-2";
    d.Indexnummer = "606-001-00-8";
    d.UnVorschriften = "Montreal Protocol: not listed";
    d.Verbote = "Keep away from sources of ignition";
    d.Stoffsichbericht = "A chemical safety assessment has been carried out";
}

class Abschnitt15Blatt : public SdbBlatt {
protected:
    // A copy of the sample acetone record in en-GB with the format, countries and edit date
    // of a case.
    std::shared_ptr<productdata::TKundenDatensatz>
    datensatz(char ASdbTyp, std::vector<std::string> ALaender, std::size_t AHauptlaender,
              std::chrono::year_month_day ABearbeitet)
    {
        auto kopie = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "en-GB"));
        productdata::TKundenStammdaten& d = kopie->KundenDaten();
        d.SdbTyp = ASdbTyp;
        d.IsoLaenderKurz.assign(ALaender.begin(),
                                ALaender.begin() + static_cast<std::ptrdiff_t>(AHauptlaender));
        d.IsoLaender = std::move(ALaender);
        // Section 15 is the subject; the EU formats' exposure-scenario annex would add a chapter.
        d.ExpoSzenarien.clear();
        alleTexteSetzen(d);
        EXPECT_FALSE(d.Stoffnamen.empty());
        if (!d.Stoffnamen.empty())
            d.Stoffnamen.front().Bearbeitet = core::DateTime{std::chrono::local_days{ABearbeitet}};
        return kopie;
    }

    // The sheet class of the format, with the engine's heading rule the class's loader sets.
    std::unique_ptr<TSdbOutput> blattFuer(char ASdbTyp)
    {
        const auto klasse = TSdbFactory::InstructionClass(ASdbTyp);
        EXPECT_TRUE(klasse) << klasse.error();
        const SdbClass sheetClass = klasse ? klasse->sheetClass : SdbClass::TSdbOutput;
        u.e.out.SetForceSection(sdbClassInfo(sheetClass).forceSection);
        return klasse ? (*klasse)(&u.e.settings) : std::make_unique<TSdbOutput>(&u.e.settings);
    }

    // The texts drawn between the chapter bands of sections 15 and 16.
    std::vector<std::string> abschnitt15(const std::vector<std::string>& zeilen)
    {
        EXPECT_EQ(kapitel.size(), 16u);
        if (kapitel.size() < 16)
            return {};
        return test::texteZwischen(zeilen, kapitel[14], kapitel[15]);
    }
};

struct RahmenFall {
    const char* name;
    char sdbTyp;
    std::vector<std::string> laender;
    std::size_t hauptlaender;
    std::chrono::year_month_day bearbeitet;
    std::string egNummer;
    std::vector<std::string> koepfe;
};

TEST_F(Abschnitt15Blatt, FrameShowsTheHeadingsOfFormatAndCountriesInOrder)
{
    const std::string sicherheit = "15.1 Safety, health and environmental";
    // The EU 2010 format keeps the Community's name it was printed with.
    const std::string euAlt = "National regulations - EC member states";
    const std::string eu = "National regulations - EU Member States";
    const std::string weitere = "Further regulations, limitations and legal requirements";
    const std::string international = "International Conventions";
    const std::string csa = "15.2 Chemical Safety Assessment";
    const std::vector<std::string> euEigen = {
        eu, "Volatile organic compounds (VOC):", "Restrictions on use:", weitere + ":"};
    const std::vector<std::string> euEigenAlt = {
        euAlt, "Volatile organic compounds (VOC):", "Restrictions on use:", weitere + ":"};
    const auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<RahmenFall> faelle = {
        {"EU 2020, EU own country",
         '2',
         {"EU", "AT"},
         1,
         2024y / January / 10d,
         "200-662-2",
         mit(mit({sicherheit}, euEigen), {international, weitere, csa})},
        {"EU 2010, EU own country",
         '0',
         {"EU"},
         1,
         2024y / January / 10d,
         "200-662-2",
         mit(mit({sicherheit}, euEigenAlt), {international, weitere, csa})},
        {"EU 2020, EU further country",
         '2',
         {"AT", "EU"},
         1,
         2024y / January / 10d,
         "200-662-2",
         {sicherheit, eu, "EC-number:", "EU index number:", weitere + ":", international, weitere,
          csa}},
        {"Great Britain, EU further, list number",
         'g',
         {"GB", "EU"},
         1,
         2020y / March / 1d,
         "700-123-4",
         {sicherheit, eu, "List number:", "EU index number:", weitere + ":", international, weitere,
          csa}},
        {"Great Britain, list number before March 2020",
         'g',
         {"GB", "EU"},
         1,
         2020y / February / 29d,
         "700-123-4",
         {sicherheit, eu, "EC-number:", "EU index number:", weitere + ":", international, weitere,
          csa}},
        {"Ukraine",
         'U',
         {"UA"},
         1,
         2024y / January / 10d,
         "200-662-2",
         {sicherheit, international, weitere, csa}},
        {"Turkey before December 2023",
         't',
         {"TR"},
         1,
         2023y / November / 30d,
         "200-662-2",
         {sicherheit, international, weitere}},
        {"Turkey from December 2023",
         't',
         {"TR"},
         1,
         2023y / December / 1d,
         "200-662-2",
         {sicherheit, international, weitere, csa}},
        {"Russia 2025",
         'u',
         {"RU"},
         1,
         2024y / January / 10d,
         "200-662-2",
         {"National legislation", "International conventions and agreements", weitere}},
        {"USA, EU further country",
         'A',
         {"US", "EU"},
         1,
         2024y / January / 10d,
         "200-662-2",
         {eu, "EC-number:", "EU index number:", weitere + ":", international, weitere}},
        {"GHS", 'G', {"CN"}, 1, 2024y / January / 10d, "200-662-2", {international, weitere}},
        {"GHS, country without paragraphs",
         'G',
         {"XX"},
         1,
         2024y / January / 10d,
         "200-662-2",
         {international, weitere}},
    };
    for (const RahmenFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        kapitel.clear();
        auto daten = datensatz(fall.sdbTyp, fall.laender, fall.hauptlaender, fall.bearbeitet);
        daten->KundenDaten().EgNummer = fall.egNummer;
        auto blatt = blattFuer(fall.sdbTyp);
        const auto zeilen = drucke(*blatt, daten);

        EXPECT_EQ(koepfe(abschnitt15(zeilen)), fall.koepfe);
        ASSERT_GE(blatt->Switches().StartNationales, 0);
        ASSERT_LT(static_cast<std::size_t>(blatt->Switches().StartNationales),
                  blatt->SdbPars().size());
        EXPECT_EQ(blatt->SdbPars()[static_cast<std::size_t>(blatt->Switches().StartNationales)],
                  TSdbPar::spVorschrStart);
    }
}

TEST_F(Abschnitt15Blatt, UsaFormatOpensTheSectionWithItsOwnNumberedChapter)
{
    auto blatt = blattFuer('A');
    drucke(*blatt, datensatz('A', {"US"}, 1, 2024y / January / 10d));
    ASSERT_EQ(kapitel.size(), 16u);
    EXPECT_EQ(kapitel[14], "15. Regulatory information");
}

TEST_F(Abschnitt15Blatt, EmptyTextsLeaveOnlyTheHeadingsThatCarrySomething)
{
    // Nothing to say in the EU paragraphs and the conventions: their headings never show and no
    // label of one paragraph slips onto the next paragraph's text.
    auto daten = datensatz('2', {"EU"}, 1, 2024y / January / 10d);
    productdata::TKundenStammdaten& d = daten->KundenDaten();
    d.Voc.clear();
    d.EuVerwendungsbeschr.clear();
    d.EuVorschriften.clear();
    d.UnVorschriften.clear();
    auto blatt = blattFuer('2');
    const auto texte = abschnitt15(drucke(*blatt, daten));

    EXPECT_EQ(koepfe(texte),
              (std::vector<std::string>{"15.1 Safety, health and environmental",
                                        "Further regulations, limitations and legal requirements",
                                        "15.2 Chemical Safety Assessment"}));
    EXPECT_THAT(texte, ::testing::Contains(d.Verbote));
    EXPECT_THAT(texte, ::testing::Contains(d.Stoffsichbericht));
}

TEST_F(Abschnitt15Blatt, ManyCountriesGrowTheNationalBlockAndKeepEverythingAfterIt)
{
    const std::vector<std::string> laender = {"EU", "DE", "AT", "BE", "BG", "CZ", "DK", "EE",
                                              "ES", "FI", "FR", "GR", "HR", "HU", "IT", "LT",
                                              "LV", "NL", "PL", "PT", "RO", "SE", "SI", "SK",
                                              "CA", "JP", "NZ", "KR", "US", "CH", "NO", "GB"};
    auto daten = datensatz('2', laender, 2, 2024y / January / 10d);
    auto blatt = blattFuer('2');
    const auto zeilen = drucke(*blatt, daten);

    const TSdbPars& pars = blatt->SdbPars();
    const auto tabelle = orderTableFor('2');
    ASSERT_TRUE(tabelle) << tabelle.error();
    const auto sonst = std::find(pars.begin(), pars.end(), TSdbPar::spVorschrSonst);
    ASSERT_NE(sonst, pars.end());
    // The block reaches past the table's places for it and past its reserve.
    EXPECT_GT(static_cast<std::size_t>(sonst - pars.begin()), (*tabelle)->reserveEnd);
    // Section 15's assessment, section 16 and the annexes follow the block complete and in the
    // table's order.
    const auto tabelleEnde =
        std::find((*tabelle)->pars.begin(), (*tabelle)->pars.end(), TSdbPar::spEnde);
    const std::vector<TSdbPar> erwartet((*tabelle)->pars.begin() +
                                            static_cast<std::ptrdiff_t>((*tabelle)->reserveEnd),
                                        tabelleEnde);
    std::vector<TSdbPar> danach;
    std::copy_if(sonst + 1, std::find(sonst, pars.end(), TSdbPar::spEnde),
                 std::back_inserter(danach),
                 [](TSdbPar kind) { return kind != TSdbPar::spVorschrEnde; });
    EXPECT_EQ(danach, erwartet);

    // The sheet prints through the grown block: the EU paragraphs, the closing paragraphs after
    // it and the chapter of section 16.
    const auto texte = abschnitt15(zeilen);
    EXPECT_EQ(
        koepfe(texte),
        (std::vector<std::string>{
            "15.1 Safety, health and environmental", "National regulations - EU Member States",
            "Volatile organic compounds (VOC):", "Restrictions on use:",
            "Further regulations, limitations and legal requirements:", "International Conventions",
            "Further regulations, limitations and legal requirements",
            "15.2 Chemical Safety Assessment"}));
    EXPECT_THAT(texte, ::testing::Contains(daten->KundenDaten().Stoffsichbericht));
    ASSERT_EQ(kapitel.size(), 16u);
    EXPECT_EQ(kapitel[15], blatt->KapitelText(16));
    // Every country's kinds have their printer.
    for (const char* kind : {"spVorschrDLgk", "spVorschrAt", "spVorschrPl3", "spVorschrCa3",
                             "spVorschrJpPdscl", "spVorschrNz", "spVorschrKo", "spVorschrUsState3",
                             "spVorschrUsNfpa", "spVorschrCh", "spVorschrGb"})
        EXPECT_EQ(log().find("(" + std::string(kind) + ") has no printer"), std::string::npos)
            << kind;
}

} // namespace
} // namespace sds
