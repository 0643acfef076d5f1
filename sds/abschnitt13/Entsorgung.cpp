#include "sds/abschnitt13/Abschnitt13.h"

#include "layout/IOutput.h"
#include "sds/Laendertore.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"

#include <string>

namespace sds::abschnitt13 {
namespace {

// The formats that word chapter 13 by the main country.
constexpr std::string_view kNachHauptland = "BCGSTVael";

constexpr TSdbOutput::LandKapitel kNachLand{
    .ar = 1021, .jp = 0, .neu = 587, .za = 1317, .sonst = 921};

} // namespace

void abfallSnPDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const bool kapitel = kapitelBeiKind(ASdb.SdbPars(), AKind);
    if (ASdb.HauptlandIst("ID")) {
        if (kapitel)
            out.SetChapter(ASdb.Phrase(921));
        out.SetSection(ASdb.Phrase(779));
    } else if (ASdb.FormatIn(kNachHauptland)) {
        if (kapitel)
            out.SetChapter(ASdb.KapitelNachHauptland(kNachLand));
        // Australia speaks of disposal methods from its format change on.
        const bool australien = !ASdb.HauptlandIst("AR") && torOffen(ASdb, Laendertor::AU);
        out.SetSection(ASdb.Phrase(australien ? 780 : 1281));
    } else if (kapitel) {
        out.SetChapter(ASdb.Phrase(917)); // "##. Disposal considerations"
    }
    out.SetSubSection(ASdb.Phrase(919));
}

void abfallProduktDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    // An order without the opening kind of the section (the Russian 2025 one) still gets its
    // chapter.
    if (oeffnetKapitel(ASdb.SdbPars(), AKind))
        ASdb.Ausgabe()->SetChapter(ASdb.KapitelText(13));
    ASdb.Label(ASdb.Phrase(918));
    ASdb.FeldZeile(ASdb.KundenDaten().EntsorgungProdukt);
}

void abfallLeckageDrucken(TSdbOutput& ASdb, TSdbPar)
{
    // No label of its own: a recommendation label left pending by an empty product line
    // goes with it.
    ASdb.FeldZeile(ASdb.KundenDaten().EntsorgungLeckage);
    ASdb.AbstandFeld();
}

void abfallVerpackungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const std::string& verpackung = ASdb.KundenDaten().EntsorgungVerpackung;
    if (!verpackung.empty())
        ASdb.Ausgabe()->SetSubSection(ASdb.Phrase(922));
    ASdb.Label(ASdb.Phrase(918));
    ASdb.FeldZeile(verpackung);
    // The cleansing agent has no field of its own; the subsection that follows in every
    // format clears the label again.
    ASdb.Label(ASdb.Phrase(920));
    ASdb.AbstandFeld();
}

void abfallSonstDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetSubSection(ASdb.Phrase(923));
    ASdb.FeldZeile(ASdb.KundenDaten().EntsorgungSonst);
    ASdb.AbstandFeld();
}

} // namespace sds::abschnitt13
