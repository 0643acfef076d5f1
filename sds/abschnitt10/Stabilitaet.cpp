#include "sds/abschnitt10/Abschnitt10.h"

#include "layout/IOutput.h"
#include "productdata/TKundenStammdaten.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"

#include <cassert>
#include <string>
#include <string_view>

namespace sds::abschnitt10 {
namespace {

using Feld = std::string productdata::TKundenStammdaten::*;
using K = productdata::TKundenStammdaten;

// The EU family with Great Britain, Turkey, Ukraine and Russia: numbered section headings.
constexpr std::string_view kEuNummeriert = "0235Ugrtu";

// How the Argentine format words a line: as the other formats, under a section heading of its
// own, or (the first line) opening the chapter with a section heading and keeping the label.
enum class Argentinien { wieSonst, abschnitt, kapitel };

struct Zeile {
    TSdbPar kind;
    std::string_view nummer; // of the numbered section heading
    int phrase;              // the heading, or the label with ":" where no heading is set
    Argentinien argentinien;
    Feld feld;
};

// clang-format off
constexpr Zeile kZeilen[] = {
    {TSdbPar::spStabilitaet,        "10.2 ", 462,  Argentinien::kapitel,   &K::Stabilitaet},
    {TSdbPar::spPolymerisation,     "10.3 ", 785,  Argentinien::wieSonst,  &K::Polymerisation},
    {TSdbPar::spVermeidBedingungen, "10.4 ", 870,  Argentinien::abschnitt, &K::GefReaktionen},
    {TSdbPar::spVermeidStoffe,      "10.5 ", 1275, Argentinien::abschnitt, &K::VermeidStoffe},
    {TSdbPar::spZersetzung,         "10.6 ", 872,  Argentinien::abschnitt, &K::GefZersetzungsprodukte},
};
// clang-format on

// Outside the numbered and Argentine formats, these call the incompatible materials so; the
// others (Taiwan among them) speak of materials to avoid.
constexpr std::string_view kUnvertraeglicheStoffe = "ABCGMSVal";

constexpr TSdbOutput::LandKapitel kNachLand{
    .ar = 875, .jp = 0, .neu = 584, .za = 1314, .sonst = 875};

const Zeile& zeileFuer(TSdbPar AKind)
{
    for (const Zeile& zeile : kZeilen) {
        if (zeile.kind == AKind)
            return zeile;
    }
    assert(false && "a kind of section 10");
    return kZeilen[0];
}

void abschnitt(TSdbOutput& ASdb, const std::string& AText)
{
    ASdb.Ausgabe()->SetSection(AText);
    ASdb.Label("");
}

} // namespace

void reaktivitaetDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const bool kapitel = kapitelBeiKind(ASdb.SdbPars(), AKind);
    // Chapter 10 has no wording of its own for Argentina as main country: such a sheet is
    // worded by its format code alone.
    if (!kapitel || ASdb.FormatIn("e")) {
        // The Argentine format opens the chapter with the stability.
    } else if (!ASdb.FormatIn("BCGSTVal")) {
        out.SetChapter(ASdb.Phrase(869)); // "##. Stability and reactivity"
    } else if (ASdb.HauptlandIst("AR")) {
        out.SetChapter(ASdb.Phrase(ASdb.FormatIn("Ca") ? 584 : 875));
    } else {
        out.SetChapter(ASdb.KapitelNachHauptland(kNachLand));
    }
    ASdb.Label(ASdb.Phrase(852) + ":");
    ASdb.FeldZeile(ASdb.KundenDaten().Reaktivitaet);
    ASdb.AbstandFeld();
}

namespace {

void euReaktivitaet(TSdbOutput& ASdb, int AKapitel)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.SetChapter(ASdb.Phrase(AKapitel));
    out.SetSection("10.1 " + ASdb.Phrase(852));
    ASdb.FeldZeile(ASdb.KundenDaten().Reaktivitaet);
    ASdb.AbstandFeld();
}

} // namespace

void euReaktivitaetDrucken(TSdbOutput& ASdb, TSdbPar)
{
    euReaktivitaet(ASdb, 1018);
}

void uaReaktivitaetDrucken(TSdbOutput& ASdb, TSdbPar)
{
    euReaktivitaet(ASdb, 1242);
}

void stabilitaetDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const Zeile& zeile = zeileFuer(AKind);
    // An order that opens the section with this line rather than with the reactivity (the
    // Russian 2025 one) still gets its chapter; the Argentine format words its own below.
    if (!ASdb.FormatIn("e") && oeffnetKapitel(ASdb.SdbPars(), AKind))
        ASdb.Ausgabe()->SetChapter(ASdb.KapitelText(10));
    const bool argentinien = ASdb.FormatIn("e") && zeile.argentinien != Argentinien::wieSonst;
    if (ASdb.FormatIn(kEuNummeriert)) {
        abschnitt(ASdb, std::string(zeile.nummer) + ASdb.Phrase(zeile.phrase));
    } else if (argentinien && zeile.argentinien == Argentinien::kapitel) {
        ASdb.Ausgabe()->SetChapter(ASdb.Phrase(1018));
        abschnitt(ASdb, ASdb.Phrase(871));
        ASdb.Label(ASdb.Phrase(zeile.phrase) + ":");
    } else if (argentinien) {
        abschnitt(ASdb, ASdb.Phrase(zeile.phrase));
    } else {
        int label = zeile.phrase;
        if (AKind == TSdbPar::spVermeidStoffe && !ASdb.FormatIn(kUnvertraeglicheStoffe))
            label = 873;
        ASdb.Label(ASdb.Phrase(label) + ":");
    }
    const auto& daten = ASdb.KundenDaten();
    ASdb.FeldZeile(daten.*zeile.feld);
    if (AKind == TSdbPar::spZersetzung) {
        ASdb.Label(ASdb.Phrase(874));
        ASdb.FeldZeile(daten.ThermZersetzung);
    }
    ASdb.AbstandFeld();
}

} // namespace sds::abschnitt10
