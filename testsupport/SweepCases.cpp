#include "testsupport/SweepCases.h"

#include <array>

namespace testsupport {

namespace {

struct Region {
    std::string_view country;
    std::string_view region;
};

// The countries of the sample deliveries by the rules their documents follow; a country not
// listed is a family of its own.
constexpr std::array kRegions = {
    Region{"AT", "EU"},
    Region{"BE", "EU"},
    Region{"BG", "EU"},
    Region{"CH", "EU"},
    Region{"CY", "EU"},
    Region{"CZ", "EU"},
    Region{"DE", "EU"},
    Region{"DK", "EU"},
    Region{"EE", "EU"},
    Region{"ES", "EU"},
    Region{"FI", "EU"},
    Region{"FR", "EU"},
    Region{"GB", "EU"},
    Region{"GR", "EU"},
    Region{"HR", "EU"},
    Region{"HU", "EU"},
    Region{"IE", "EU"},
    Region{"IS", "EU"},
    Region{"IT", "EU"},
    Region{"LI", "EU"},
    Region{"LT", "EU"},
    Region{"LU", "EU"},
    Region{"LV", "EU"},
    Region{"MT", "EU"},
    Region{"NL", "EU"},
    Region{"NO", "EU"},
    Region{"PL", "EU"},
    Region{"PT", "EU"},
    Region{"RO", "EU"},
    Region{"SE", "EU"},
    Region{"SI", "EU"},
    Region{"SK", "EU"},
    Region{"US", "US"},
    Region{"CA", "US"},
    Region{"MX", "Latin America"},
    Region{"AR", "Latin America"},
    Region{"BR", "Latin America"},
    Region{"CL", "Latin America"},
    Region{"CO", "Latin America"},
    Region{"PE", "Latin America"},
    Region{"CN", "Asia"},
    Region{"TW", "Asia"},
    Region{"HK", "Asia"},
    Region{"JP", "Asia"},
    Region{"KR", "Asia"},
    Region{"SG", "Asia"},
    Region{"VN", "Asia"},
    Region{"TH", "Asia"},
    Region{"MY", "Asia"},
    Region{"ID", "Asia"},
    Region{"PH", "Asia"},
    Region{"IN", "Asia"},
};

struct Script {
    std::string_view language;
    std::string_view script;
};

// Languages written in a script other than Latin.
constexpr std::array kScripts = {
    Script{"el", "Greek"},    Script{"ru", "Cyrillic"}, Script{"uk", "Cyrillic"},
    Script{"bg", "Cyrillic"}, Script{"sr", "Cyrillic"}, Script{"zh", "Han"},
    Script{"ja", "Kana"},     Script{"ko", "Hangul"},   Script{"ar", "Arabic"},
    Script{"he", "Hebrew"},   Script{"th", "Thai"},
};

} // namespace

std::string localeFamily(std::string_view locale)
{
    const std::size_t dash = locale.find('-');
    const std::string_view language = locale.substr(0, dash);
    const std::string_view country =
        dash == std::string_view::npos ? std::string_view{} : locale.substr(dash + 1);
    const auto region = std::ranges::find(kRegions, country, &Region::country);
    const auto script = std::ranges::find(kScripts, language, &Script::language);
    std::string family(region != kRegions.end() ? region->region : country);
    family += ' ';
    family += script != kScripts.end() ? script->script : std::string_view("Latin");
    return family;
}

} // namespace testsupport
