#include "documents/labels/LabelRegime.h"

#include "productdata/TKundenStammdaten.h"

namespace documents {

namespace {

constexpr std::string_view kClp = "CLP";
constexpr std::string_view kClpArtikel = "CLP Art. 17(1)(b)";
constexpr bool kXHeights2024 = true;
constexpr bool kRules2008 = false;

// The EU and the EEA under CLP itself, with the minimum x-heights of its 2024 amendment; Great
// Britain under GB CLP, which keeps its articles; Türkiye, Ukraine and Switzerland under
// national rules that adopt CLP's. None of the last four has taken over the amendment (for
// Switzerland it depends on the CLP version ChemO cites, which is not known to include it):
// their labels keep CLP's rules of 2008 and are laid out legibly.
constexpr ClpLabelRegime kClpFamilie[] = {
    {"AT", kClp, kClpArtikel, kXHeights2024},
    {"BE", kClp, kClpArtikel, kXHeights2024},
    {"BG", kClp, kClpArtikel, kXHeights2024},
    {"CY", kClp, kClpArtikel, kXHeights2024},
    {"CZ", kClp, kClpArtikel, kXHeights2024},
    {"DE", kClp, kClpArtikel, kXHeights2024},
    {"DK", kClp, kClpArtikel, kXHeights2024},
    {"EE", kClp, kClpArtikel, kXHeights2024},
    {"ES", kClp, kClpArtikel, kXHeights2024},
    {"FI", kClp, kClpArtikel, kXHeights2024},
    {"FR", kClp, kClpArtikel, kXHeights2024},
    {"GR", kClp, kClpArtikel, kXHeights2024},
    {"HR", kClp, kClpArtikel, kXHeights2024},
    {"HU", kClp, kClpArtikel, kXHeights2024},
    {"IE", kClp, kClpArtikel, kXHeights2024},
    {"IS", kClp, kClpArtikel, kXHeights2024},
    {"IT", kClp, kClpArtikel, kXHeights2024},
    {"LI", kClp, kClpArtikel, kXHeights2024},
    {"LT", kClp, kClpArtikel, kXHeights2024},
    {"LU", kClp, kClpArtikel, kXHeights2024},
    {"LV", kClp, kClpArtikel, kXHeights2024},
    {"MT", kClp, kClpArtikel, kXHeights2024},
    {"NL", kClp, kClpArtikel, kXHeights2024},
    {"NO", kClp, kClpArtikel, kXHeights2024},
    {"PL", kClp, kClpArtikel, kXHeights2024},
    {"PT", kClp, kClpArtikel, kXHeights2024},
    {"RO", kClp, kClpArtikel, kXHeights2024},
    {"SE", kClp, kClpArtikel, kXHeights2024},
    {"SI", kClp, kClpArtikel, kXHeights2024},
    {"SK", kClp, kClpArtikel, kXHeights2024},
    {"GB", "GB CLP", "GB CLP Art. 17(1)(b)", kRules2008},
    {"TR", "T\u00FCrkiye's SEA regulation",
     "CLP Art. 17(1)(b), which T\u00FCrkiye's SEA regulation adopts", kRules2008},
    {"UA", "Ukraine's technical regulation on hazard classification and labelling",
     "CLP Art. 17(1)(b), which Ukraine's technical regulation adopts", kRules2008},
    {"CH", "Switzerland's ChemO", "CLP Art. 17(1)(b), which Switzerland's ChemO adopts",
     kRules2008},
};

// What regimes outside the CLP family are known to ask of a label's text size.
struct TextSizeRule {
    std::string_view country;
    std::string_view rule;
};
constexpr TextSizeRule kTextgroessenRegeln[] = {
    {"US", "the US Hazard Communication Standard asks for legible, prominently displayed text "
           "and sets no size"},
    {"CA", "Canada's Hazardous Products Regulations ask for easily legible text and set no size"},
};

std::string_view landAus(std::string_view locale)
{
    const auto strich = locale.find('-');
    return strich == std::string_view::npos ? std::string_view() : locale.substr(strich + 1);
}

} // namespace

std::optional<ClpLabelRegime> findClpLabelRegime(std::string_view isoLocale)
{
    const std::string_view land = landAus(isoLocale);
    for (const ClpLabelRegime& regime : kClpFamilie) {
        if (!land.empty() && regime.country == land)
            return regime;
    }
    return std::nullopt;
}

std::optional<ClpLabelRegime> findClpLabelRegime(const productdata::TKundenStammdaten& daten)
{
    return findClpLabelRegime(daten.IsoLocale);
}

std::optional<ClpLabelRegime> findXHeightRegime(std::string_view isoLocale)
{
    auto regime = findClpLabelRegime(isoLocale);
    return regime && regime->minimumXHeights ? regime : std::nullopt;
}

std::string legibilityFloorClause(std::string_view isoLocale)
{
    std::string satz = "the program's own floor for legible text";
    if (const auto clp = findClpLabelRegime(isoLocale); clp && !clp->minimumXHeights)
        satz += " (" + std::string(clp->name) +
                " is not known to have taken over the minimum x-heights of the EU's 2024 "
                "amendment of CLP)";
    const std::string_view land = landAus(isoLocale);
    for (const TextSizeRule& regel : kTextgroessenRegeln) {
        if (!land.empty() && regel.country == land)
            satz += " (" + std::string(regel.rule) + ")";
    }
    return satz;
}

} // namespace documents
