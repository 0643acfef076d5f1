/*
 * Prints the paragraph at the current position of the sheet's paragraph order in one of three
 * parts. Each part is bounded by a range of paragraph kinds, and the position advances after each
 * paragraph.
 */
#include "sds/TSdbOutput.h"

#include "core/Debug.h"
#include "sds/SdbDrucker.h"

#include <cstddef>
#include <string>

namespace sds {

void TSdbOutput::teilDrucken(core::TParagraph& Paragraph, TSdbPar AErster, TSdbPar ALetzter)
{
    if (Paragraph < 0 || static_cast<std::size_t>(Paragraph) >= m_sdbPars.size()) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    const TSdbPar kind = m_sdbPars[static_cast<std::size_t>(Paragraph)];
    const SdbParDrucker drucker = gemeinsamerDrucker(kind);
    // A kind outside the part's range, or one with no shared printer, sets the position to
    // kKeinParagraph instead of advancing it.
    if (kind < AErster || kind > ALetzter || drucker == nullptr) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    drucker(*this, kind);
    // Only a printed paragraph moves the position on to the next one.
    ++Paragraph;
}

void TSdbOutput::DatenblattTeil1(layout::IOutput&, core::TParagraph& Paragraph)
{
    core::DebugAusgabe("Paragraph " + std::to_string(Paragraph));
    teilDrucken(Paragraph, TSdbPar::spAngabenProdukt, TSdbPar::spExpositionUmwelt);
}

void TSdbOutput::DatenblattTeil2(layout::IOutput&, core::TParagraph& Paragraph)
{
    teilDrucken(Paragraph, TSdbPar::spDatenAussehen, TSdbPar::spKennzGefbestimmend);
}

void TSdbOutput::DatenblattTeil3(layout::IOutput&, core::TParagraph& Paragraph)
{
    teilDrucken(Paragraph, TSdbPar::spVorschrEuKennzKleinmenge, TSdbPar::spAnhang10);
}

} // namespace sds
