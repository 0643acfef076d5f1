#include "documents/labels/LabelRegime.h"

#include "productdata/TKundenStammdaten.h"

namespace documents {

namespace {

// The US Hazard Communication Standard (29 CFR 1910.1200 (f)) asks for legible, prominently
// displayed English; Canada's Hazardous Products Regulations for easily legible text. Neither
// sets an x-height.
constexpr LabelRegimeWithoutTextSize kRegimes[] = {
    {"US", "the US Hazard Communication Standard"},
    {"CA", "Canada's Hazardous Products Regulations"},
};

} // namespace

std::optional<LabelRegimeWithoutTextSize>
regimeWithoutTextSize(const productdata::TKundenStammdaten& daten)
{
    const std::string_view locale = daten.IsoLocale;
    const auto strich = locale.find('-');
    if (strich == std::string_view::npos)
        return std::nullopt;
    const std::string_view land = locale.substr(strich + 1);
    for (const LabelRegimeWithoutTextSize& regime : kRegimes) {
        if (regime.country == land)
            return regime;
    }
    return std::nullopt;
}

} // namespace documents
