#pragma once

#include "layout/TOutputInstructions.h"
#include "layout/TOutputLayouttest.h"

namespace taviroprint {

// The layout test page as a document generator, so that every output format takes it.
class LayouttestDokument : public layout::TOutputInstructions {
public:
    explicit LayouttestDokument(core::IniSettings* settings);
    void SetAusgabe(layout::TOutput* AAusgabe) override;
    void DoFooter(layout::TGenericOutput&) override {}

private:
    layout::TOutputLayouttest m_seite;
};

} // namespace taviroprint
