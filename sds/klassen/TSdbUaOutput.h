#pragma once

#include "sds/SdbDrucker.h"
#include "sds/klassen/TSdbEu2020Output.h"

namespace sds {

// The safety data sheet of Ukraine (format 'U').
class TSdbUaOutput : public TSdbEu2020Output {
public:
    explicit TSdbUaOutput(core::IniSettings* settings)
        : TSdbEu2020Output(settings, SdbClass::TSdbUaOutput)
    {
    }

    // Hands each kind up the format chain to TSdbEu2020Output.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;

private:
    // The paragraph kinds this format prints itself.
    static const SdbDruckerEintrag kEigeneDrucker[];
};

} // namespace sds
