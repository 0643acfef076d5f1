#include "sds/klassen/TSdbUs2024Output.h"

namespace sds {

void TSdbUs2024Output::LandParagraphDrucken(layout::TGenericOutput& Sender,
                                            core::TParagraph& Paragraph)
{
    TSdbUsOutput::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
