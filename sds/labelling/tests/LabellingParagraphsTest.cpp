#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace sds {
namespace {

using test::hat;
using test::inFolge;
using Daten = productdata::TKundenStammdaten;

// The labelling paragraphs of sample records on a trace engine. The classification kind runs
// first, as on a sheet: it decides whether the product has labelling elements.
class LabellingParagraphs : public test::Abschnitt3 {
protected:
    std::vector<std::string> druckeNach(TSdbPar kind, const Aenderung& aendern,
                                        const std::string& kennung = "NC-1001")
    {
        return druckeKinds({TSdbPar::spEinstufungGhsSymbole, kind},
                           datensatz(kennung, "en-GB", aendern));
    }
};

// Acetone in a small bottle: every pictogram stays on a small package, the flammability and
// eye irritation statements may go. Consumers keep the drowsiness statement; commercial users
// lose it too. Each flag list names the elements that stay for one audience.
void kleinmengenFlags(Daten& d, const std::vector<std::string>& gewerblich,
                      const std::vector<std::string>& verbraucher)
{
    const auto bleibt = [](const std::vector<std::string>& namen, const std::string& name) {
        return std::find(namen.begin(), namen.end(), name) != namen.end();
    };
    for (auto* liste : {&d.GhsSymbole, &d.GhsHSaetze, &d.GhsPSaetze}) {
        for (productdata::TKundenKennzeichnung& k : *liste) {
            k.EuEtikettKleinGew = bleibt(gewerblich, k.Name);
            k.EuEtikettKleinVerbr = bleibt(verbraucher, k.Name);
        }
    }
    d.GhsSignalwortKleinmGew = "Warning";
    d.GhsSignalwortKleinmVerbr = "Danger";
}

TEST_F(LabellingParagraphs, SmallPackageBlockFollowsTheUsersOfTheProduct)
{
    const std::vector<std::string> alleSymbole = {"GHS02", "GHS07"};
    const std::vector<std::string> gleichAbschnitt2 = {
        "GHS02", "GHS07", "H225", "H319", "H336",           "EUH066",
        "P210",  "P233",  "P240", "P241", "P305+P351+P338", "P403+P235"};
    const std::vector<std::string> verbraucher = {"GHS02", "GHS07", "H336", "P101", "P102", "P210"};
    struct Fall {
        const char* name;
        char gewerblich;
        std::vector<std::string> klein;      // stays on commercial small packages
        std::vector<std::string> kleinVerbr; // stays on consumer small packages
        bool block;
        std::vector<std::string> erwartet;
        std::vector<std::string> nicht;
    };
    const Fall faelle[] = {
        {"consumer product whose consumer labelling is reduced",
         'N',
         gleichAbschnitt2,
         verbraucher,
         true,
         {"Labelling of packaging with <= 125mL content", "Signal word:", "Danger",
          "Hazard statements:", "H336", "Precautionary statements:", "P210"},
         {"H225", "Warning"}},
        {"consumer product whose commercial labelling alone is reduced",
         'N',
         alleSymbole,
         gleichAbschnitt2,
         false,
         {},
         {"Labelling of packaging with <= 125mL content"}},
        {"commercial product whose commercial labelling is reduced",
         'J',
         alleSymbole,
         verbraucher,
         true,
         {"Labelling of packaging with <= 125mL content", "Signal word:", "Warning",
          "Hazard statements:", "not applicable", "Precautionary statements:", "not applicable"},
         {"H336", "Danger"}},
        // The consumer elements are the reduced ones: the commercial flags would show the
        // elements of section 2 as if they were.
        {"commercial product whose consumer labelling alone is reduced",
         'J',
         gleichAbschnitt2,
         verbraucher,
         true,
         {"Labelling of packaging with <= 125mL content", "Danger", "H336", "P210"},
         {"H225", "Warning"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto texte = druckeNach(TSdbPar::spVorschrEuKennzKleinmenge, [&](Daten& d) {
            d.ProduktGewerblich = fall.gewerblich;
            kleinmengenFlags(d, fall.klein, fall.kleinVerbr);
        });
        EXPECT_EQ(hat(texte, "Labelling of packaging with <= 125mL content"), fall.block);
        EXPECT_TRUE(inFolge(texte, fall.erwartet));
        const auto ab =
            std::find(texte.begin(), texte.end(), "Labelling of packaging with <= 125mL content");
        for (const std::string& n : fall.nicht)
            EXPECT_EQ(std::find(ab, texte.end(), n), texte.end()) << n;
    }
}

TEST_F(LabellingParagraphs, SmallPackageBlockNeedsTheSettingAndLabellingElements)
{
    const auto verbraucherKleinmenge = [](Daten& d) {
        d.ProduktGewerblich = 'N';
        kleinmengenFlags(d, {}, {"GHS02"});
    };
    auto texte = druckeNach(TSdbPar::spVorschrEuKennzKleinmenge, verbraucherKleinmenge);
    EXPECT_TRUE(inFolge(texte, {"Labelling of packaging with <= 125mL content",
                                "Signal word:", "Danger", "Hazard statements:", "not applicable"}));

    option("LabelSmallPack", "0");
    texte = druckeNach(TSdbPar::spVorschrEuKennzKleinmenge, verbraucherKleinmenge);
    EXPECT_FALSE(hat(texte, "Labelling of packaging with <= 125mL content"));

    // An article has no labelling elements.
    option("LabelSmallPack", "1");
    texte = druckeNach(TSdbPar::spVorschrEuKennzKleinmenge, [&](Daten& d) {
        verbraucherKleinmenge(d);
        d.ProduktArt = 'e';
    });
    EXPECT_FALSE(hat(texte, "Labelling of packaging with <= 125mL content"));
}

TEST_F(LabellingParagraphs, SpecialLabellingShowsWhatIsDue)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        std::function<void(Daten&)> aendern;
        std::vector<std::string> erwartet; // empty: no block
        std::vector<std::string> nicht;
    };
    const auto erstesH = [](Daten& d) -> productdata::TKundenKennzeichnung& {
        return d.GhsHSaetze.front();
    };
    const Fall faelle[] = {
        {"the components that determine the hazard",
         'g',
         [](Daten&) {},
         {"Special labelling", "Text for labelling:", "xylene; ethylbenzene"},
         {"Special provisions concerning the labelling of certain mixtures:"}},
        // The title of the texts goes with the first one filled only.
        {"two label texts",
         '2',
         [](Daten& d) { d.EtikettText = "Contains a preservative."; },
         {"Text for labelling:", "xylene; ethylbenzene", "Contains a preservative."},
         {}},
        {"special provisions alone take the place of the texts",
         '2',
         [](Daten& d) {
             d.EtikettGefahrbestimmend.clear();
             d.KennzZubereitung = "Contains xylene. May produce an allergic reaction.";
         },
         {"Special labelling", "Special provisions concerning the labelling of certain mixtures:",
          "Contains xylene. May produce an allergic reaction."},
         {"Text for labelling:"}},
        {"a format without label texts", 'G', [](Daten&) {}, {}, {}},
        {"a hazard statement that asks for special labelling",
         '2',
         [&](Daten& d) {
             d.EtikettGefahrbestimmend.clear();
             erstesH(d).EuBesKennzeichnung = true;
         },
         {"Special labelling", "Flammable liquid and vapour."},
         {"Text for labelling:"}},
        {"a cosmetic product with such a statement",
         '2',
         [&](Daten& d) {
             d.EtikettGefahrbestimmend.clear();
             d.ProduktArt = 'k';
             erstesH(d).EuBesKennzeichnung = true;
         },
         {},
         {}},
        {"a statement taken from a raw material",
         '2',
         [&](Daten& d) {
             d.EtikettGefahrbestimmend.clear();
             erstesH(d).EuBesKennzeichnung = true;
             erstesH(d).AusRohstoff = true;
         },
         {},
         {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto texte = druckeNach(
            TSdbPar::spVorschrEuKennzEtikett,
            [&](Daten& d) {
                d.SdbTyp = fall.sdbTyp;
                fall.aendern(d);
            },
            "NC-3001");
        EXPECT_EQ(hat(texte, "Special labelling"), !fall.erwartet.empty());
        EXPECT_TRUE(inFolge(texte, fall.erwartet));
        for (const std::string& n : fall.nicht)
            EXPECT_FALSE(hat(texte, n)) << n;
    }
}

TEST_F(LabellingParagraphs, GhsSpecialLabellingOnlyWithJapanFirst)
{
    struct Fall {
        const char* laender;
        const char* text;
        bool block;
    };
    for (const Fall& fall :
         {Fall{"JP;US", "Keep out of reach of children.", true},
          Fall{"US;JP", "Keep out of reach of children.", false}, Fall{"JP", "", false}}) {
        SCOPED_TRACE(fall.laender);
        const auto texte = druckeNach(TSdbPar::spVorschrGhsKennzEtikett, [&](Daten& d) {
            d.SdbTyp = 'G';
            test::laender(d, fall.laender);
            d.EtikettGefahrbestimmend.clear();
            d.EtikettText = fall.text;
        });
        EXPECT_EQ(inFolge(texte, {"Special labelling",
                                  "Text for labelling:", "Keep out of reach of children."}),
                  fall.block);
        EXPECT_EQ(hat(texte, "Special labelling"), fall.block);
    }
}

// The label elements of a product without them (a cosmetic product) print nothing more than
// those of a product without GHS classification: no space either.
TEST_F(LabellingParagraphs, LabelElementsWithoutLabellingElementsLeaveNoSpace)
{
    const auto zeileVon = [&](const std::function<void(Daten&)>& aendern) {
        // hatEK stays false: no classification paragraph runs before the label elements. The
        // Chinese format gives them no heading, so only their spacing can move the next line;
        // a line above them keeps the spacing from falling on the top of the page.
        test::KindBlatt blatt(&u.e.settings, {TSdbPar::spEHAllgemein, TSdbPar::spKennzGhsSymbole,
                                              TSdbPar::spEHEinatmen});
        const auto zeilen = drucke(blatt, datensatz("NC-3001", "en-GB", [&](Daten& d) {
                                       d.SdbTyp = 'Z';
                                       aendern(d);
                                   }));
        for (const test::Text& t : test::gezeichneteTexte(zeilen)) {
            if (t.text == "In case of inhalation:")
                return t.y;
        }
        ADD_FAILURE() << "no first aid line";
        return -1;
    };
    const int ohneGhs = zeileVon([](Daten& d) { d.GhsMoeglich = false; });
    const int ohneElemente = zeileVon([](Daten&) {});
    EXPECT_EQ(ohneElemente, ohneGhs);
}

} // namespace
} // namespace sds
