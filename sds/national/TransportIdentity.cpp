#include "sds/national/TransportIdentity.h"

#include "layout/IOutput.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt14/TransportModiGruppieren.h"
#include "sds/abschnitt14/TransportRegeln.h"
#include "sds/national/ParagraphSteps.h"

#include <algorithm>
#include <span>
#include <string>

namespace sds::national {
namespace {

using transport::Wortlaut;
using Daten = productdata::TKundenStammdaten;

// The national land mode that takes the place of ADR/RID: its label and the record's fields of
// UN number (worded by UnNummerAnpassen in the mode's way), shipping name and packing group.
struct NationalMode {
    Wortlaut label;
    std::string_view unModus;
    Feld unNummer;
    Feld bezeichnung;
    Feld pg;
};

struct Member {
    TransportMember member;
    // How many of the identity kinds the member prints, from the first in the order of kSteps
    // (UN number, shipping name, packing group, environmental hazards, user's precautions).
    std::size_t steps;
    Wortlaut chapter;
    Wortlaut unSection;
    // Whether the UN numbers print as the record's table text when it has one.
    bool unTable;
    Wortlaut nameSection;
    const NationalMode* mode; // none: the ADR/RID values
    Column marpolColumn;
    Wortlaut measuresSection;
    // Whether the UN number is followed by the number of the rail emergency card that the
    // country's rail rules give each dangerous good (the Russian formats).
    bool railEmergencyCard = false;
};

// The label of the rail emergency card number. The record gives the number in its UN-number
// table beside the UN number it belongs to; without a table the sheet says in a line of its
// own that no card number is available rather than leave out an item the sheet must have.
constexpr int kRailEmergencyCard = 1231;

constexpr NationalMode kAntt{
    {.vor = "ANTT"}, "ANTT", &Daten::LandUnNummer, &Daten::LandBezeichnung, &Daten::LandPg};
constexpr NationalMode kTdg{
    {.a = 1225}, "TDG", &Daten::TdgId, &Daten::TdgBezeichnung, &Daten::TdgPg};
constexpr NationalMode kDot{
    {.vor = "DOT"}, "DOT", &Daten::DotId, &Daten::DotBezeichnung, &Daten::DotPg};

// clang-format off
constexpr Member kMembers[] = {
    {TransportMember::brazil, 5, {.a = 969}, {.a = 968}, false, {.a = 1274}, &kAntt,
     Column::tab70, {.a = 972}},
    {TransportMember::canada, 5, {.a = 588}, {.a = 968}, false, {.a = 1274}, &kTdg,
     Column::tab50, {.a = 441}},
    {TransportMember::usa2024, 5, {.a = 588}, {.a = 968}, false, {.a = 1274}, &kDot,
     Column::tab50, {.a = 441}},
    {TransportMember::korea, 2, {.a = 969}, {.a = 732, .b = 968}, true,
     {.a = 733, .b = 1274}, nullptr, Column::tab50, {}},
    {TransportMember::russia, 1, {.vor = "14 ", .a = 625}, {.vor = "14.1 ", .a = 968},
     true, {}, nullptr, Column::tab50, {}, true},
    {TransportMember::russia2025, 2, {.vor = "14 ", .a = 625}, {.a = 626}, true,
     {.a = 627}, nullptr, Column::tab50, {}, true},
    {TransportMember::singapore, 1, {.a = 1177}, {.a = 968}, false, {}, nullptr,
     Column::tab50, {}},
};
// clang-format on

const Member& memberFor(TransportMember AMember)
{
    return *std::find_if(std::begin(kMembers), std::end(kMembers),
                         [&](const Member& m) { return m.member == AMember; });
}

void section(TSdbOutput& ASdb, const Wortlaut& AWortlaut)
{
    sectionHeading(ASdb, transport::text(ASdb, AWortlaut));
}

// The member's chapter heading; a print language whose catalogue lacks the member's phrase
// gets the standard heading of section 14 rather than a bare number.
void openChapter(TSdbOutput& ASdb, const Wortlaut& AWortlaut)
{
    if (ASdb.Phrase(AWortlaut.a).empty())
        chapterHeading(ASdb, ASdb.Phrase(kapitelPhrase(14)));
    else
        chapterHeading(ASdb, transport::text(ASdb, AWortlaut));
}

void grouped(TSdbOutput& ASdb, const Member& AMember, std::string_view ALand, std::string_view AAdn,
             std::string_view ASee, std::string_view ALuft)
{
    if (AMember.mode == nullptr)
        TransportModiGruppieren(ASdb, ALand, AAdn, ASee, ALuft);
    else
        TransportModiGruppieren(ASdb, ALand, AAdn, ASee, ALuft,
                                transport::text(ASdb, AMember.mode->label));
}

void unNumbers(TSdbOutput& ASdb, const Member& AMember)
{
    const Daten& d = ASdb.KundenDaten();
    openChapter(ASdb, AMember.chapter);
    section(ASdb, AMember.unSection);
    const bool tabelle =
        AMember.mode == nullptr && AMember.unTable &&
        transport::printTable(ASdb, d.TransportUnNummern, ASdb.Tabellen().TranspUnNummernTabelle);
    if (AMember.mode != nullptr) {
        grouped(ASdb, AMember,
                ASdb.UnNummerAnpassen(d.*AMember.mode->unNummer, AMember.mode->unModus),
                transport::adnUnNummer(ASdb), d.SeeUnNummer, d.LuftUnNummer);
    } else if (!tabelle) {
        grouped(ASdb, AMember, d.LandUnNummer, transport::adnUnNummer(ASdb), d.SeeUnNummer,
                d.LuftUnNummer);
    }
    if (AMember.railEmergencyCard && !tabelle)
        field(ASdb, ASdb.Phrase(kPhraseKeineDatenVerfuegbar), withColon(ASdb, kRailEmergencyCard));
    gap(ASdb, Gap::line);
}

void shippingNames(TSdbOutput& ASdb, const Member& AMember)
{
    const Daten& d = ASdb.KundenDaten();
    section(ASdb, AMember.nameSection);
    if (!transport::printTable(ASdb, d.TransportBezeichnungen,
                               ASdb.Tabellen().TranspBezeichnungenTabelle)) {
        const std::string& land =
            AMember.mode != nullptr ? d.*AMember.mode->bezeichnung : d.LandBezeichnung;
        grouped(ASdb, AMember, land, transport::adnBezeichnung(ASdb), d.SeeBezeichnung,
                d.LuftBezeichnung);
    }
    gap(ASdb, Gap::line);
}

void packingGroups(TSdbOutput& ASdb, const Member& AMember)
{
    const Daten& d = ASdb.KundenDaten();
    section(ASdb, {.a = 1282});
    if (!transport::printTable(ASdb, d.TransportVerpackungsgruppen,
                               ASdb.Tabellen().TranspPgTabelle)) {
        const std::string& land = AMember.mode != nullptr ? d.*AMember.mode->pg : d.LandPg;
        grouped(ASdb, AMember, land, d.BinnenPg, d.SeePg, d.LuftPg);
    }
    gap(ASdb, Gap::line);
}

void environmentalHazards(TSdbOutput& ASdb, const Member& AMember)
{
    const Daten& d = ASdb.KundenDaten();
    section(ASdb, {.a = 1264});
    if (!transport::printTable(ASdb, d.TransportUmweltgefahren,
                               ASdb.Tabellen().TranspUmweltTabelle))
        field(ASdb, d.SeeMarpol, withColon(ASdb, 960), AMember.marpolColumn);
    gap(ASdb, Gap::line);
}

// The user's precautions: the heading only, the mode paragraphs follow it.
void measuresHeading(TSdbOutput& ASdb, const Member& AMember)
{
    section(ASdb, AMember.measuresSection);
}

struct Step {
    TSdbPar kind;
    void (*print)(TSdbOutput& ASdb, const Member& AMember);
};

constexpr Step kSteps[] = {
    {TSdbPar::spTransUNNummer, unNumbers},
    {TSdbPar::spTransUNBez, shippingNames},
    {TSdbPar::spTransUNPG, packingGroups},
    {TSdbPar::spTransUNUmwelt, environmentalHazards},
    {TSdbPar::spTransUNMassnahmen, measuresHeading},
};

} // namespace

bool printTransportIdentity(TSdbOutput& ASdb, TransportMember AMember, core::TParagraph& Paragraph)
{
    const TSdbPars& pars = ASdb.SdbPars();
    if (Paragraph < 0 || static_cast<std::size_t>(Paragraph) >= pars.size())
        return false;
    const TSdbPar kind = pars[static_cast<std::size_t>(Paragraph)];
    const Member& member = memberFor(AMember);
    const std::span<const Step> steps = std::span(kSteps).first(member.steps);
    const auto step =
        std::find_if(steps.begin(), steps.end(), [&](const Step& st) { return st.kind == kind; });
    if (step == steps.end())
        return false;
    step->print(ASdb, member);
    ++Paragraph;
    return true;
}

} // namespace sds::national
