#include "sds/klassen/TSdbRu2025Output.h"

namespace sds {

void TSdbRu2025Output::LandParagraphDrucken(layout::TGenericOutput& Sender,
                                            core::TParagraph& Paragraph)
{
    TSdbRuOutput::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
