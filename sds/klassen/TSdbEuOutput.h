#pragma once

#include "sds/SdbDrucker.h"
#include "sds/TSdbOutput.h"
#include "sds/anhang/ExpoAnhang.h"

namespace sds {

// The root of the EU family of safety data sheets (REACH annex II wording): EU 2010, 2015,
// 2020 and 2020 second version, and the Great Britain, Turkey and Ukraine formats built on them.
// No format code selects it directly: its heirs are the formats.
class TSdbEuOutput : public TSdbOutput {
public:
    // The kinds this format words its own way; every other kind goes to the parent format.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Switches an EU 2015 sheet to EU 2020 (Magic "2", Great Britain not its first country)
    // and an EU 2020 sheet to its second version (Test "3"), for this sheet only, then
    // loads the order of the EU code.
    core::Status ParagraphFolgeLaden() override;
    // "4.3 " before the heading of spEHArzt.
    void ParagraphTitel(TSdbPar AKind, std::string& ATitel) const override;
    // Orders the record's exposure scenarios by key; a layout pass forgets the annex pages the
    // last one found.
    void DoInit(layout::IOutput& Sender) override;
    int ExpoSzenarioSeite(int AKey) const override;
    // The annex pages of the active print language (ExpoAnhang.h).
    const anhang::ExpoAnhang& Anhang() const { return m_anhang; }

protected:
    TSdbEuOutput(core::IniSettings* settings, SdbClass sheetClass)
        : TSdbOutput(settings, sheetClass)
    {
    }

    // The annex of exposure scenarios after each print language's main body; the main body
    // prints only for a record with Drucken set while the setting SDBMainBody is 1.
    core::TParagraph AnhangUmfang(const productdata::TKundenStammdaten& AKundenDaten) const override;
    bool HauptteilDrucken() const override;
    void AnhangDrucken(layout::IOutput& Sender, core::TParagraph& AAnhangPar) override;

private:
    anhang::ExpoAnhang m_anhang;

private:
    // The paragraph kinds this format prints itself.
    static const SdbDruckerEintrag kEigeneDrucker[];
};

} // namespace sds
