// Whole sheets of the acetone sample in the Americas formats, on a trace engine, with records
// changed per case: what each format prints its own way. The record is the US English one, so
// the headings read as the en-US column words them.

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace sds::test {
namespace {

using K = productdata::TKundenStammdaten;

constexpr std::string_view kUnTabelle =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?><table border="0" cols="2" space="0">)"
    R"(<header><text type="content"><![CDATA[Mode]]></text><text type="content"><![CDATA[UN number]]></text></header>)"
    R"(<row><text type="content"><![CDATA[all modes]]></text><text type="content"><![CDATA[UN 1090 from the table]]></text></row></table>)";

// The texts from the first one that equals AAnfang up to the one before the first that begins
// with the first ten characters of AEnde after it (a long heading wraps over lines).
std::vector<std::string> zwischen(const std::vector<std::string>& ATexte, std::string_view AAnfang,
                                  std::string_view AEnde)
{
    auto von = std::find(ATexte.begin(), ATexte.end(), AAnfang);
    auto bis =
        std::find_if(von, ATexte.end(), [&](const std::string& t) { return t.starts_with(AEnde); });
    return {von, bis};
}

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
};

// The box around every polygon drawn: on these sheets only the NFPA diamond draws polygons.
Box polygonBox(const std::vector<std::string>& AZeilen)
{
    Box box;
    for (const std::string& zeile : AZeilen) {
        if (!zeile.starts_with("polygon "))
            continue;
        std::size_t pos = 8;
        while (pos < zeile.size() && std::isdigit(static_cast<unsigned char>(zeile[pos]))) {
            const std::size_t komma = zeile.find(',', pos);
            const std::size_t leer = zeile.find(' ', komma);
            const int x = std::stoi(zeile.substr(pos, komma - pos));
            const int y = std::stoi(zeile.substr(komma + 1, leer - komma - 1));
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                   std::max(box.bottom, y)};
            pos = leer + 1;
        }
    }
    return box;
}

class AmericasFormats : public Abschnitt3 {
protected:
    // The acetone sample (US English) as a sheet of the format, changed by the case.
    std::vector<std::string> zeilen(char ACode, std::string_view ALaender,
                                    const Aenderung& AAendern = {})
    {
        auto daten = datensatz("NC-1001", "en-US", [&](K& k) {
            k.SdbTyp = ACode;
            laender(k, ALaender);
            if (AAendern)
                AAendern(k);
        });
        auto blatt = blattFuer(ACode);
        kapitel.clear();
        return drucke(*blatt, daten);
    }
    // The texts of section n (1 to 16) of the sheet printed last, by its chapter headings.
    std::vector<std::string> abschnitt(const std::vector<std::string>& ATexte, std::size_t n)
    {
        if (kapitel.size() < 16)
            return {};
        return zwischen(ATexte, kapitel[n - 1], n < 16 ? kapitel[n] : "\x01");
    }
    std::vector<std::string> texte(char ACode, std::string_view ALaender,
                                   const Aenderung& AAendern = {})
    {
        return nurTexte(zeilen(ACode, ALaender, AAendern));
    }
};

// A land mode that differs from sea and air shows which value each label carries.
void nationaleWerte(K& k)
{
    k.LandUnNummer = "UN 1993";
    k.LandBezeichnung = "FLAMMABLE LIQUID, N.O.S. (ACETONE)";
    k.LandPg = "III";
    k.TdgId = "UN1090";
    k.TdgBezeichnung = "ACETONE (TDG)";
    k.TdgPg = "III";
    k.DotPg = "III";
    k.DotBezeichnung = "Acetone (DOT)";
    // The table would replace the grouped numbers, were these members to look at it.
    k.TransportUnNummern = std::string(kUnTabelle);
    k.TransportSeeBulk = "Not carried in bulk.";
}

TEST_F(AmericasFormats, TransportIdentityPrintsTheNationalLandModeInPlaceOfAdr)
{
    struct Case {
        char code;
        const char* laender;
        const char* label;
        const char* un;
        const char* name;
        const char* pg;
        const char* vorsichtsmassnahmen;
    };
    const Case kCases[] = {
        // Brazil's heading of the user's precautions is long enough to wrap.
        {'B', "BR", "ANTT:", "UN 1993", "FLAMMABLE LIQUID, N.O.S. (ACETONE)", "III", ""},
        {'C', "CA", "TDG:", "UN1090", "ACETONE (TDG)", "III", "Special precautions for user"},
        {'a', "US", "DOT:", "UN1090", "Acetone (DOT)", "III", "Special precautions for user"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        const auto t = texte(c.code, c.laender, nationaleWerte);
        EXPECT_TRUE(inFolge(t, {"14. Transport information", "UN number", c.label, c.un,
                                "IMDG, IATA-DGR:", "UN 1090", "UN proper shipping name", c.label,
                                c.name, "Packing group", c.label, c.pg, "Environmental hazards",
                                "Marine pollutant:", "No"}));
        if (*c.vorsichtsmassnahmen != '\0') {
            EXPECT_TRUE(inFolge(t, {"Environmental hazards", c.vorsichtsmassnahmen}));
        }
        EXPECT_FALSE(hat(t, "UN 1090 from the table"));
        // Only Brazil words transport in bulk its own way.
        EXPECT_EQ(hat(t, "Transport in bulk according to IMO instruments"), c.code == 'B');
    }
}

TEST_F(AmericasFormats, BrazilBulkTransportStandsUnderItsHeading)
{
    const auto t = texte('B', "BR", nationaleWerte);
    EXPECT_TRUE(
        inFolge(t, {"Transport in bulk according to IMO instruments", "Not carried in bulk."}));
}

TEST_F(AmericasFormats, MexicanSectionThreePrintsTheLandUnNumberOfASubstance)
{
    struct Case {
        const char* name;
        bool gemisch;
        const char* land;
        const char* luft;
        const char* erwartet; // null: no UN number in section 3
    };
    constexpr Case kCases[] = {
        {"land before air", false, "UN 1090", "UN 3000", "UN 1090"},
        {"air without land", false, "", "UN 3000", "UN 3000"},
        {"mixture: CAS only", true, "UN 1090", "UN 3000", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto t = texte('M', "MX", [&](K& k) {
            k.IstZubereitung = c.gemisch;
            k.LandUnNummer = c.land;
            k.LuftUnNummer = c.luft;
        });
        const auto abschnitt3 = abschnitt(t, 3);
        ASSERT_FALSE(abschnitt3.empty());
        EXPECT_TRUE(inFolge(abschnitt3, {"CAS-Number:", "67-64-1"}));
        EXPECT_EQ(hat(abschnitt3, "UN number:"), c.erwartet != nullptr);
        if (c.erwartet != nullptr) {
            EXPECT_TRUE(inFolge(abschnitt3, {"UN number:", c.erwartet}));
            EXPECT_FALSE(
                hat(abschnitt3, c.erwartet == std::string_view("UN 1090") ? "UN 3000" : "UN 1090"));
        }
    }
}

TEST_F(AmericasFormats, MexicoOpensItsSectionsAndWordsFlammability)
{
    const auto t = texte('M', "MX", [](K& k) { k.ChemCharakterisierung = "Substance: acetone."; });
    for (const char* kapitelText :
         {"SECTION 3: Composition/information on ingredients",
          "SECTION 6: Accidental release measures", "SECTION 7: Handling and storage",
          "SECTION 10: Stability and reactivity", "SECTION 13: Disposal considerations"}) {
        EXPECT_NE(std::find(kapitel.begin(), kapitel.end(), kapitelText), kapitel.end())
            << kapitelText;
    }
    EXPECT_TRUE(inFolge(
        t, {"Chemical characterization:", "Personal precautions:", "Precautions for safe handling",
            "Advice on safe handling:", "Flammability (solid, gas):",
            "Highly flammable liquid and vapor.",
            "Upper/lower flammability or explosive limits:", "lower: 2.5 vol %",
            "upper: 13 vol %"}));
    EXPECT_TRUE(inFolge(t, {"Reactivity:", "Vapors may form explosive mixtures with air.",
                            "SECTION 13: Disposal considerations", "Product"}));
}

TEST_F(AmericasFormats, ArgentinaPrintsReactivityInsideStability)
{
    const auto t = texte('e', "AR");
    const auto abschnitt10 = abschnitt(t, 10);
    EXPECT_TRUE(
        inFolge(abschnitt10, {"The product is chemically stable under standard ambient conditions "
                              "(room temperature).",
                              "Reactivity:", "Vapors may form explosive mixtures with air."}));
}

TEST_F(AmericasFormats, ChileanClassificationAndLabelRow)
{
    struct Case {
        const char* name;
        const char* symbole;
        bool bild;
    };
    constexpr Case kCases[] = {
        {"label of class 3", "h", true},
        {"no label code", "", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto z = zeilen('l', "CL", [&](K& k) {
            k.TransClKlasseLang = "Class 3: Flammable liquids";
            k.TransClBezeichnung = "ACETONE";
            k.TransClPg = "II";
            k.TransClSymbole = c.symbole;
            k.Notfallauskunft = "Poisons centre (24 h): +56 2 2555 0143";
        });
        const auto t = nurTexte(z);
        EXPECT_TRUE(
            inFolge(t, {"Poison control center", "Poisons centre (24 h): +56 2 2555 0143"}));
        EXPECT_TRUE(inFolge(t, {"Classification according to NCh382:", "Class 3: Flammable liquids",
                                "ACETONE", "PG II", "Labeling according to NCh 2190:"}));
        const auto nachEtikett = zwischen(t, "Labeling according to NCh 2190:", kapitel.at(2));
        ASSERT_GE(nachEtikett.size(), 2u);
        EXPECT_EQ(nachEtikett[1] == "not applicable", !c.bild);
    }
}

TEST_F(AmericasFormats, ChileanSafetySignalDrawsTheDiamondByPagesPerSheet)
{
    struct Case {
        const char* name;
        int druckformat;
        const char* rot;
        const char* bewertung;
        const char* nfpa;
        int kanteMm; // 0: no diamond
        bool ueberschrift;
    };
    constexpr Case kCases[] = {
        {"one page per sheet", 0, "3", "", "NFPA 704: 1-3-0", 20, true},
        {"four pages per sheet", 2, "3", "", "NFPA 704: 1-3-0", 10, true},
        {"no red value, a rating text", 0, "", "Specific hazard: none", "", 0, true},
        {"no rating text at all", 0, "3", "", "", 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        u.e.out.SetDruckformatIndex(c.druckformat);
        const auto z = zeilen('l', "CL", [&](K& k) {
            k.DiamantRot = c.rot;
            k.DiamantBlau = "1";
            k.DiamantGelb = "0";
            k.UsaNfpa = c.nfpa;
            k.UsaHmis.clear();
            k.UsaStorageColor.clear();
            k.UsaRatingSonstige = c.bewertung;
        });
        const auto t = nurTexte(z);
        const Box box = polygonBox(z);
        EXPECT_EQ(!box.empty(), c.kanteMm != 0);
        if (c.kanteMm != 0) {
            // The trace engine draws 10 pixels per millimetre.
            EXPECT_EQ(box.right - box.left, c.kanteMm * 10);
            EXPECT_EQ(box.bottom - box.top, c.kanteMm * 10);
        }
        EXPECT_EQ(hat(t, "Safety signal according to NCh 1411/4:"), c.ueberschrift);
        if (*c.bewertung != '\0') {
            EXPECT_TRUE(inFolge(t, {"Safety signal according to NCh 1411/4:", c.bewertung}));
        }
        EXPECT_TRUE(inFolge(t, {"Specific classification:", "not applicable",
                                "Specific symbol:", "not applicable"}));
    }
}

} // namespace
} // namespace sds::test
