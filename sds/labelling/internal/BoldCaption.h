#pragma once

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

namespace sds::labelling {

// A bold caption at the left margin on a line of its own: the pending headings first, then
// the phrase, then the cursor one content line lower.
inline void printBoldCaption(TSdbOutput& ASdb, int APhrase)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.TextLeft(out.Tabs().tabLinks, ASdb.Phrase(APhrase), out.FontInhaltFett());
    out.VerticalSpace(out.InhaltHeight());
}

} // namespace sds::labelling
