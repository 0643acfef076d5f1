#include "sds/klassen/TSdbSgOutput.h"

#include "sds/national/TransportIdentity.h"
#include "sds/singapur/SingapurFormat.h"

namespace sds {

void TSdbSgOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (national::printTransportIdentity(*this, national::TransportMember::singapore, Paragraph))
        return;
    if (russland::absatzDrucken(*this, singapur::sgAbsaetze(), Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbSgOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

std::string TSdbSgOutput::KapitelText(int AAbschnitt) const
{
    const int phrase = singapur::sgKapitelPhrase(AAbschnitt);
    if (phrase == 0)
        return TSdbOutput::KapitelText(AAbschnitt);
    if (AAbschnitt == 2 && KundenDaten().IsoLaender.empty())
        return std::string(singapur::kKapitelOhneLaender);
    return Phrase(phrase);
}

} // namespace sds
