#include "documents/labels/LabelRegime.h"

#include "productdata/TKundenStammdaten.h"

namespace documents {

namespace {

constexpr std::string_view kClp = "CLP";
constexpr std::string_view kClpArtikel = "CLP Art. 17(1)(b)";

// The EU and the EEA under CLP itself; Great Britain under GB CLP, which keeps its articles;
// Türkiye, Ukraine and Switzerland under national rules that adopt CLP's.
constexpr ClpLabelRegime kClpFamilie[] = {
    {"AT", kClp, kClpArtikel},
    {"BE", kClp, kClpArtikel},
    {"BG", kClp, kClpArtikel},
    {"CY", kClp, kClpArtikel},
    {"CZ", kClp, kClpArtikel},
    {"DE", kClp, kClpArtikel},
    {"DK", kClp, kClpArtikel},
    {"EE", kClp, kClpArtikel},
    {"ES", kClp, kClpArtikel},
    {"FI", kClp, kClpArtikel},
    {"FR", kClp, kClpArtikel},
    {"GR", kClp, kClpArtikel},
    {"HR", kClp, kClpArtikel},
    {"HU", kClp, kClpArtikel},
    {"IE", kClp, kClpArtikel},
    {"IS", kClp, kClpArtikel},
    {"IT", kClp, kClpArtikel},
    {"LI", kClp, kClpArtikel},
    {"LT", kClp, kClpArtikel},
    {"LU", kClp, kClpArtikel},
    {"LV", kClp, kClpArtikel},
    {"MT", kClp, kClpArtikel},
    {"NL", kClp, kClpArtikel},
    {"NO", kClp, kClpArtikel},
    {"PL", kClp, kClpArtikel},
    {"PT", kClp, kClpArtikel},
    {"RO", kClp, kClpArtikel},
    {"SE", kClp, kClpArtikel},
    {"SI", kClp, kClpArtikel},
    {"SK", kClp, kClpArtikel},
    {"GB", "GB CLP", "GB CLP Art. 17(1)(b)"},
    {"TR", "T\u00FCrkiye's SEA regulation",
     "CLP Art. 17(1)(b), which T\u00FCrkiye's SEA regulation adopts"},
    {"UA", "Ukraine's technical regulation on hazard classification and labelling",
     "CLP Art. 17(1)(b), which Ukraine's technical regulation adopts"},
    {"CH", "Switzerland's ChemO", "CLP Art. 17(1)(b), which Switzerland's ChemO adopts"},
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

std::string legibilityFloorClause(std::string_view isoLocale)
{
    std::string satz = "the program's own floor for legible text";
    const std::string_view land = landAus(isoLocale);
    for (const TextSizeRule& regel : kTextgroessenRegeln) {
        if (!land.empty() && regel.country == land)
            satz += " (" + std::string(regel.rule) + ")";
    }
    return satz;
}

} // namespace documents
