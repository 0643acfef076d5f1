#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of Russia (format 'r'); it lays out the Russia 2025 order too.
class TSdbRuOutput : public TSdbOutput {
public:
    explicit TSdbRuOutput(core::IniSettings* settings)
        : TSdbRuOutput(settings, SdbClass::TSdbRuOutput)
    {
    }

    // The kinds worded with the numbered Russian headings; every other kind goes up the format
    // chain to TSdbOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads the order of 'r' and 'u'; another code gets this format's own order.
    core::Status ParagraphFolgeLaden() override;
    // The unnumbered heading of spEHArzt.
    void ParagraphTitel(TSdbPar AKind, std::string& ATitel) const override;
    // The literal chapter number, a blank and the Russian chapter wording ("2 Identification of
    // hazard(s)"), in the wording of GOST 30333-2022.
    std::string KapitelText(int AAbschnitt) const override;

protected:
    // Both Russian formats open with the title page of GOST 30333.
    core::TParagraph VorspannUmfang(const productdata::TKundenStammdaten& AKundenDaten) const override;
    void VorspannDrucken(layout::IOutput& Sender, core::TParagraph AVorspannPar) override;

    TSdbRuOutput(core::IniSettings* settings, SdbClass sheetClass)
        : TSdbOutput(settings, sheetClass)
    {
    }
};

} // namespace sds
