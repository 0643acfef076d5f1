#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The root of the EU family of safety data sheets (REACH annex II wording): EU 2010, 2015,
// 2020 and 2020 second version, and the Great Britain, Turkey and Ukraine formats built on them.
// No format code selects it directly: its heirs are the formats.
class TSdbEuOutput : public TSdbOutput {
public:
    // The kinds this format words its own way; every other kind goes to the parent format.
    void LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph) override;
    // Switches an EU 2015 sheet to EU 2020 (Magic "2", Great Britain not its first country)
    // and an EU 2020 sheet to its second version (Test "3"), for this sheet only, then
    // loads the order of the EU code.
    core::Status ParagraphFolgeLaden() override;
    // "4.3 " before the heading of spEHArzt.
    void ParagraphTitel(TSdbPar AKind, std::string& ATitel) const override;

protected:
    TSdbEuOutput(core::IniSettings* settings, SdbClass sheetClass)
        : TSdbOutput(settings, sheetClass)
    {
    }
};

} // namespace sds
