#pragma once

#include "core/Globals.h"
#include "sds/TSdbPar.h"

#include <span>

namespace sds {

class TSdbOutput;

// Prints one paragraph kind of a safety data sheet. A kind whose conditions print nothing
// still counts as printed: the sheet goes on with the next paragraph.
using SdbParDrucker = void (*)(TSdbOutput& ASdb, TSdbPar AKind);

// The printer of a kind that a format leaves out.
void nichtsDrucken(TSdbOutput&, TSdbPar);

struct SdbDruckerEintrag {
    TSdbPar kind;
    SdbParDrucker drucken;
};

// The common printers, one table per part of the sheet. Each part lives in its own folder.
std::span<const SdbDruckerEintrag> abschnitt1Drucker();
// Section 2 with its label elements and the kind that opens section 15.
std::span<const SdbDruckerEintrag> abschnitt2Drucker();
std::span<const SdbDruckerEintrag> abschnitt3Drucker();
std::span<const SdbDruckerEintrag> abschnitt4Drucker();
std::span<const SdbDruckerEintrag> abschnitt5Drucker();
std::span<const SdbDruckerEintrag> abschnitt6Drucker();
std::span<const SdbDruckerEintrag> abschnitt7Drucker();
std::span<const SdbDruckerEintrag> abschnitt8Drucker();
std::span<const SdbDruckerEintrag> abschnitt9Drucker();
std::span<const SdbDruckerEintrag> abschnitt10Drucker();
std::span<const SdbDruckerEintrag> abschnitt11Drucker();
std::span<const SdbDruckerEintrag> abschnitt12Drucker();
std::span<const SdbDruckerEintrag> abschnitt13Drucker();
// Section 14, transport information.
std::span<const SdbDruckerEintrag> abschnitt14Drucker();
std::span<const SdbDruckerEintrag> abschnitt15Drucker();
std::span<const SdbDruckerEintrag> abschnitt16Drucker();
// The small-package and special labelling paragraphs (sds/labelling/).
std::span<const SdbDruckerEintrag> labellingPrinters();

// The printers of the kinds a format class words its own way: prints the kind at Paragraph
// with its entry in ADrucker and advances Paragraph; false, Paragraph unchanged, when ADrucker
// has no entry for the kind.
bool eigenerDrucker(TSdbOutput& ASdb, std::span<const SdbDruckerEintrag> ADrucker,
                    core::TParagraph& Paragraph);

// The common printer of a kind; null when no common printer knows it. The kinds every format
// passes over (they print nothing and count as printed) have a printer that does nothing.
SdbParDrucker gemeinsamerDrucker(TSdbPar AKind);

} // namespace sds
