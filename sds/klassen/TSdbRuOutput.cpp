#include "sds/klassen/TSdbRuOutput.h"

#include "sds/national/TransportIdentity.h"
#include "sds/russland/RussischeFormate.h"
#include "sds/russland/TitlePage.h"

#include <string>

namespace sds {

void TSdbRuOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (national::printTransportIdentity(*this, national::TransportMember::russia, Paragraph))
        return;
    if (russland::absatzDrucken(*this, russland::ruAbsaetze(), Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbRuOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

void TSdbRuOutput::ParagraphTitel(TSdbPar AKind, std::string& ATitel) const
{
    if (AKind == TSdbPar::spEHArzt)
        ATitel = Phrase(370);
}

std::string TSdbRuOutput::KapitelText(int AAbschnitt) const
{
    const int phrase = russland::ruKapitelPhrase(AAbschnitt);
    if (phrase == 0)
        return TSdbOutput::KapitelText(AAbschnitt);
    return std::to_string(AAbschnitt) + " " + Phrase(phrase);
}

core::TParagraph TSdbRuOutput::VorspannUmfang(const productdata::TKundenStammdaten&) const
{
    return 1;
}

void TSdbRuOutput::VorspannDrucken(layout::IOutput&, core::TParagraph)
{
    russland::titlePageDrucken(*this);
}

} // namespace sds
