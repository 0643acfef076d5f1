#include "sds/klassen/TSdbEu2020Output.h"

namespace sds {

void TSdbEu2020Output::LandParagraphDrucken(layout::TGenericOutput& Sender,
                                            core::TParagraph& Paragraph)
{
    TSdbEu2015Output::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
