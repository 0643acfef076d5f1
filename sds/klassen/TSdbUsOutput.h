#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of USA (format 'A'); it lays out the USA 2024 order too.
class TSdbUsOutput : public TSdbOutput {
public:
    explicit TSdbUsOutput(core::IniSettings* settings)
        : TSdbUsOutput(settings, SdbClass::TSdbUsOutput)
    {
    }

    // Hands each kind up the format chain to TSdbOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads the order of 'A' and 'a'; another code gets this format's own order.
    core::Status ParagraphFolgeLaden() override;
    // "Information to physician" as the heading of spEHArzt.
    void ParagraphTitel(TSdbPar AKind, std::string& ATitel) const override;

protected:
    TSdbUsOutput(core::IniSettings* settings, SdbClass sheetClass)
        : TSdbOutput(settings, sheetClass)
    {
    }
};

} // namespace sds
