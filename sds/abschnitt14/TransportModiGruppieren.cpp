#include "sds/abschnitt14/TransportModiGruppieren.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "sds/SdbPhrases.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt14/TransportRegeln.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace sds {
namespace {

// A mode's place in the grouping: its label and its value.
struct Modus {
    std::string_view label;
    std::string_view wert;
    bool gruppiert = false;
};

// The 521 phrase stands for the land mode's empty value.

} // namespace

void TransportModiGruppieren(TSdbOutput& ASdb, std::string_view ALand, std::string_view AAdn,
                             std::string_view AImdg, std::string_view AIata,
                             std::string_view ALandLabel)
{
    const std::string landLabel =
        ALandLabel.empty() ? transport::landModusLabel(ASdb) : std::string(ALandLabel);
    std::array<Modus, 4> modi{
        {{landLabel, ALand}, {"ADN", AAdn}, {"IMDG", AImdg}, {"IATA-DGR", AIata}}};
    // Without ADN on the sheet its value takes no part at all.
    modi[1].gruppiert = !ASdb.Switches().AdnDrucken;
    const layout::TabPositionen& tabs = ASdb.Ausgabe()->Tabs();
    for (std::size_t i = 0; i < modi.size(); ++i) {
        if (modi[i].gruppiert)
            continue;
        std::string label;
        for (std::size_t j = i; j < modi.size(); ++j) {
            if (modi[j].gruppiert || modi[j].wert != modi[i].wert)
                continue;
            modi[j].gruppiert = true;
            label += (label.empty() ? "" : ", ") + std::string(modi[j].label);
        }
        std::string wert(modi[i].wert);
        if (wert.empty() && i == 0)
            wert = ASdb.Phrase(kNichtAnwendbar);
        if (wert.empty())
            continue;
        ASdb.Label(label + ":");
        transport::fieldLine(ASdb, wert, tabs.tab50, tabs.tabRechts);
    }
}

void ZweiSpaltenDrucken(TSdbOutput& ASdb, const std::string& ALabel, std::string_view AErster,
                        std::string_view AZweiter)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    ASdb.Label(ALabel);
    if (AErster.empty() && AZweiter.empty())
        return;
    // Headings first, so both columns start on the row's own first line.
    out.Ueberschrift();
    const int anfang = out.Vertical();
    transport::fieldLine(ASdb, AErster, tabs.tab70, tabs.tab100);
    const int ersteEnde = out.Vertical();
    out.SetVertical(anfang);
    transport::fieldLine(ASdb, AZweiter, tabs.tab100, tabs.tab130);
    out.SetVertical(std::max(ersteEnde, out.Vertical()));
}

GefahrzettelBox gefahrzettelBox(const TSdbOutput& ASdb)
{
    const layout::IOutput& out = *ASdb.Ausgabe();
    const int skala = ASdb.Optionen().SymbolScaleSDS;
    const double sx = layout::rundeGerade(out.GrafikgroessePixelX() * skala / 100.0);
    const double sy = layout::rundeGerade(out.GrafikGroessePixelY() * skala / 100.0);
    const double d = static_cast<int>(sx + sy) / 2;
    return {layout::rundeGerade(2 * std::sqrt(std::max(0.0, d * d - sy * sy / 2))),
            layout::rundeGerade(2 * std::sqrt(std::max(0.0, d * d - sx * sx / 2)))};
}

int SymbolReiheZeichnen(TSdbOutput& ASdb, std::string_view ASymbole, int& x, bool AHorizontal)
{
    if (ASymbole.empty())
        return 0;
    layout::IOutput& out = *ASdb.Ausgabe();
    out.Ueberschrift();
    out.SetSection({});
    const auto [breite, hoehe] = gefahrzettelBox(ASdb);
    const int mm = layout::rundeGerade(out.RealPixelsPerMmY());

    int links = x - breite;
    int oben = out.Vertical();
    const int ersteLinks = links;
    bool gezeichnet = false;
    for (const char code : ASymbole) {
        const int bild = out.RessourceFuerGefahrzettel(code, 0);
        if (bild < 0)
            continue;
        platform::DevRect re{links, oben, links + breite, oben + hoehe};
        out.GrafikGif(re, bild, layout::IOutput::TranspPen, layout::IOutput::TranspBrush);
        gezeichnet = true;
        if (AHorizontal)
            links += breite + mm;
        else
            oben += hoehe + mm;
    }
    if (gezeichnet)
        x = links;
    return AHorizontal ? ersteLinks : oben;
}

} // namespace sds
