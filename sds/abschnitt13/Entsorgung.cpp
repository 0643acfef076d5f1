#include "sds/abschnitt13/Abschnitt13.h"

#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"

#include <chrono>
#include <string>

namespace sds::abschnitt13 {
namespace {

// The formats that word chapter 13 by the main country.
constexpr std::string_view kNachHauptland = "BCGSTVael";

constexpr TSdbOutput::LandKapitel kNachLand{.ar = 1021, .jp = 0, .neu = 587, .za = 1317,
                                            .sonst = 921};

// Whether the Australian format changes of 15 July 2023 apply to the sheet.
bool australienAb2023(TSdbOutput& ASdb)
{
    using namespace std::chrono;
    return ASdb.HauptlandIst("AU") && (ASdb.BearbeitetAb(2023y / July / 15d) || ASdb.Magic('a'));
}

} // namespace

void abfallSnPDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::TOutput& out = *ASdb.Ausgabe();
    if (ASdb.HauptlandIst("ID")) {
        out.SetChapter(ASdb.Phrase(921));
        out.SetSection(ASdb.Phrase(779));
    } else if (ASdb.FormatIn(kNachHauptland)) {
        out.SetChapter(ASdb.KapitelNachHauptland(kNachLand));
        // Australia speaks of disposal methods from its format change on.
        const bool australien = !ASdb.HauptlandIst("AR") && australienAb2023(ASdb);
        out.SetSection(ASdb.Phrase(australien ? 780 : 1281));
    } else {
        out.SetChapter(ASdb.Phrase(917)); // "##. Disposal considerations"
    }
    out.SetSubSection(ASdb.Phrase(919));
}

void abfallProduktDrucken(TSdbOutput& ASdb, TSdbPar)
{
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
