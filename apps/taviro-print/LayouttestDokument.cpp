#include "apps/taviro-print/LayouttestDokument.h"

#include "layout/TOutput.h"

namespace taviroprint {

LayouttestDokument::LayouttestDokument(core::IniSettings* settings)
    : TOutputInstructions(settings)
{
    m_titel = "Layouttest";
}

void LayouttestDokument::SetAusgabe(layout::TOutput* AAusgabe)
{
    if (AAusgabe != nullptr)
        m_seite.Binden(*AAusgabe);
    TOutputInstructions::SetAusgabe(AAusgabe);
}

} // namespace taviroprint
