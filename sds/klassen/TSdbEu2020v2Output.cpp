#include "sds/klassen/TSdbEu2020v2Output.h"

namespace sds {

void TSdbEu2020v2Output::LandParagraphDrucken(layout::TGenericOutput& Sender,
                                              core::TParagraph& Paragraph)
{
    TSdbEu2020Output::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
