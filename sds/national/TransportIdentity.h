#pragma once

#include "core/Globals.h"

namespace sds {
class TSdbOutput;
}

namespace sds::national {

// The national formats that print the first kinds of section 14 (UN number, shipping name,
// packing group, environmental hazards and the heading of the user's precautions) in their own
// wording. Brazil, Canada and USA 2024 put their national land mode (ANTT, TDG, DOT) in the
// place of ADR/RID; the others print the record's UN-number table or the ADR/RID values.
enum class TransportMember { brazil, canada, usa2024, korea, russia, russia2025, singapore };

// A member format class calls this first in its LandParagraphDrucken: when the kind at
// Paragraph is one of the member's transport identity kinds it is printed and Paragraph
// advances by one; otherwise the answer is false and Paragraph stays as it was.
bool printTransportIdentity(TSdbOutput& ASdb, TransportMember AMember, core::TParagraph& Paragraph);

} // namespace sds::national
