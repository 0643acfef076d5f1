#include "sds/klassen/TSdbEu2010Output.h"

namespace sds {

void TSdbEu2010Output::LandParagraphDrucken(layout::TGenericOutput& Sender,
                                            core::TParagraph& Paragraph)
{
    TSdbEuOutput::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
