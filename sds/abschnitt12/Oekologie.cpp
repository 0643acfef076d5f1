#include "sds/abschnitt12/Abschnitt12.h"

#include "layout/IOutput.h"
#include "productdata/TKundenStammdaten.h"
#include "sds/Laendertore.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"

#include <cassert>
#include <string>

namespace sds::abschnitt12 {
namespace {

using Feld = std::string productdata::TKundenStammdaten::*;
using K = productdata::TKundenStammdaten;

// A kind that prints one field line, under a section heading of its own or with a label.
struct OekoZeile {
    TSdbPar kind;
    std::string_view formate; // formats that print the kind; empty for all
    std::string_view nummer;  // prefix of the heading in the numbered formats
    int ueberschrift;         // section heading phrase; 0 for none
    int label;                // label phrase where there is no heading; 0 for none
    Feld feld;
};

// clang-format off
constexpr OekoZeile kZeilen[] = {
    {TSdbPar::spSonstOekotox,             {},    {},      0,   913, &K::OekotoxSonst},
    {TSdbPar::spMobilitaet,               {},    "12.4 ", 784, 0,   &K::Mobilitaet},
    {TSdbPar::spKlaeranlage,              {},    {},      0,   907, &K::Klaeranlagentests},
    {TSdbPar::spEndokrinSchadEigenschaft, "23U", "12.6 ", 900, 0,   &K::UmweltEndokrin},
};
// clang-format on

// The heading of a section: numbered in the EU family, plain elsewhere.
void abschnitt(TSdbOutput& ASdb, std::string_view ANummer, int APhrase)
{
    const std::string nummer = ASdb.FormatIn(kEuNummeriert) ? std::string(ANummer) : "";
    ASdb.Ausgabe()->SetSection(nummer + ASdb.Phrase(APhrase));
}

void feldZeile(TSdbOutput& ASdb, int APhrase, const std::string& AText)
{
    ASdb.Label(ASdb.Phrase(APhrase));
    ASdb.FeldZeile(AText);
}

} // namespace

void oekoZeileDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    for (const OekoZeile& zeile : kZeilen) {
        if (zeile.kind != AKind)
            continue;
        if (!zeile.formate.empty() && !ASdb.FormatIn(zeile.formate))
            return;
        if (zeile.ueberschrift != 0)
            abschnitt(ASdb, zeile.nummer, zeile.ueberschrift);
        ASdb.Label(zeile.label != 0 ? ASdb.Phrase(zeile.label) : std::string());
        ASdb.FeldZeile(ASdb.KundenDaten().*zeile.feld);
        ASdb.AbstandFeld();
        return;
    }
    assert(false && "a field line of section 12");
}

void wgkDrucken(TSdbOutput& ASdb, TSdbPar)
{
    // The water hazard class is a German classification: only sheets for Germany state it.
    if (ASdb.EinHauptlandIst("DE"))
        ASdb.WgkZeileDrucken();
}

void eliminationDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    // An order that opens the section with the degradability (the Russian 2025 one) still
    // gets its chapter.
    if (oeffnetKapitel(ASdb.SdbPars(), AKind))
        ASdb.Ausgabe()->SetChapter(ASdb.KapitelText(12));
    const std::string nummer = ASdb.FormatIn(kEuNummeriert) ? "12.2 "
                               : ASdb.FormatIn("K")         ? ASdb.Phrase(733)
                                                            : "";
    ASdb.Ausgabe()->SetSection(nummer + ASdb.Phrase(910));
    const auto& daten = ASdb.KundenDaten();
    feldZeile(ASdb, 908, daten.EliminationMeth);
    feldZeile(ASdb, 906, daten.EliminationGrad);
    feldZeile(ASdb, 904, daten.EliminationBewertung);
    feldZeile(ASdb, 913, daten.EliminationSonst);
    ASdb.AbstandFeld();
}

void bioakkDrucken(TSdbOutput& ASdb, TSdbPar)
{
    // Every format prints the bioaccumulation data, the Australian sheets of the GHS,
    // Brazilian and Chilean formats included.
    abschnitt(ASdb, "12.3 ", 450);
    const auto& daten = ASdb.KundenDaten();
    ASdb.FeldZeile(daten.Bioakkumulation);
    ASdb.Label(ASdb.Phrase(452) + ":");
    ASdb.FeldZeile(daten.Biokonzfaktor);
    if (torOffen(ASdb, Laendertor::AU))
        feldZeile(ASdb, 1156, daten.Verteilkoeffizient);
    ASdb.AbstandFeld();
}

void pbtDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (ASdb.FormatIn(kEuNummeriert))
        ASdb.Ausgabe()->SetSection("12.5 " + ASdb.Phrase(526));
    else
        ASdb.Ausgabe()->SetSection(ASdb.Phrase(528));
    const std::string& pbt = ASdb.KundenDaten().PBTvPvB;
    ASdb.FeldZeile(pbt.empty() ? ASdb.Phrase(708) : pbt);
    ASdb.AbstandFeld();
}

void sauerstoffDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Label(ASdb.Phrase(912));
    const std::string& text = ASdb.KundenDaten().BsbCsb;
    if (!layout::IOutput::IstXmlTabellenText(text)) {
        ASdb.FeldZeile(text);
        return;
    }
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.XmlTabelle(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhaltFett(),
                   out.FontInhalt(), out.FontInhalt(), tabs.tabRechts, text,
                   layout::IOutput::TranspPen, layout::IOutput::TranspBrush, -1, -1);
}

void aoxDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    if (ASdb.FormatIn("05grtu"))
        out.SetSection("12.6 " + ASdb.Phrase(862));
    else if (ASdb.FormatIn("23U"))
        out.SetSection("12.7 " + ASdb.Phrase(862));
    else if (ASdb.FormatIn("CSTa") || ASdb.HauptlandIst("AU") || ASdb.HauptlandIst("ID"))
        out.SetSection(ASdb.Phrase(862));
    else
        out.SetSection(ASdb.Phrase(909));
    const auto& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(902));
    ASdb.FeldZeile(daten.AoxHinweis);
    ASdb.FeldZeile(daten.AoxSonst);
}

void sonstOekoDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    if (ASdb.FormatIn("AaM"))
        feldZeile(ASdb, 573, daten.Voc);
    feldZeile(ASdb, 901, daten.OekologieSonst);
    ASdb.AbstandFeld();
}

} // namespace sds::abschnitt12
