#include "sds/klassen/TSdbEuOutput.h"

#include "sds/klassen/EuFormatWechsel.h"

namespace sds {

void TSdbEuOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbEuOutput::ParagraphFolgeLaden()
{
    const core::StringArray& laender = KundenDaten().IsoLaender;
    const bool gbZuerst = !laender.empty() && laender.front() == "GB";
    const bool test3 = option("Test", "").find('3') != std::string::npos;
    SetSdbTyp(euFormatWechsel(SdbTyp(), Magic('2'), test3, gbZuerst));
    return eigeneOrdnungLaden();
}

void TSdbEuOutput::ParagraphTitel(TSdbPar AKind, std::string& ATitel) const
{
    if (AKind == TSdbPar::spEHArzt)
        ATitel = "4.3 " + Phrase(370);
}

} // namespace sds
