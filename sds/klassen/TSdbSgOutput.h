#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of Singapore (format 'S').
class TSdbSgOutput : public TSdbOutput {
public:
    explicit TSdbSgOutput(core::IniSettings* settings)
        : TSdbOutput(settings, SdbClass::TSdbSgOutput)
    {
    }

    // The kinds under Singapore's own chapter headings; every other kind goes to TSdbOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;
    // Singapore's own chapter headings ("1. Identification"); the chapter of section 2 is
    // "??9??" on a sheet without countries.
    std::string KapitelText(int AAbschnitt) const override;
};

} // namespace sds
