#include "layout/TXmlTabelleLayout.h"

namespace layout {

void TXmlTabelleLayout::Leeren()
{
    const int keptHeaderFont = hf;
    const int keptContentFont2 = cf2;
    *this = TXmlTabelleLayout{};
    hf = keptHeaderFont;
    cf2 = keptContentFont2;
}

void TXmlTabelleLayout::AssignTo(TXmlTabelleLayout& ALayout) const
{
    ALayout = *this;
}

} // namespace layout
