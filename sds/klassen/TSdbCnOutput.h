#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of China (format 'Z').
class TSdbCnOutput : public TSdbOutput {
public:
    explicit TSdbCnOutput(core::IniSettings* settings)
        : TSdbOutput(settings, SdbClass::TSdbCnOutput)
    {
    }

    // The emergency overview that opens section 2; every other kind goes up the format chain
    // to TSdbOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;
};

} // namespace sds
