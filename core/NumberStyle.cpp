#include "core/NumberStyle.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

// The separators of a language family or of one locale; a decimal sign of 0 keeps the locale
// table's. Locales are looked up whole first, then by their language. `groupFromDigits` is 5
// where the language's own writing rules leave four-digit numbers whole ("1013", "10 000").
struct StyleRow {
    std::string_view key; // "de" or "es-MX"
    char dezimaltrenner;
    std::string_view tausendertrenner;
    int groupFromDigits = 4;
};

constexpr int kFromFiveDigits = 5;

constexpr std::array kStyles{
    // Full stops between groups.
    StyleRow{"de", 0, "."},
    StyleRow{"it", 0, "."},
    StyleRow{"es", 0, "."},
    StyleRow{"pt", 0, "."},
    StyleRow{"nl", 0, "."},
    StyleRow{"da", 0, "."},
    StyleRow{"id", 0, "."},
    StyleRow{"el", 0, "."},
    StyleRow{"ro", 0, "."},
    StyleRow{"hr", 0, "."},
    StyleRow{"sr", 0, "."},
    StyleRow{"bs", 0, "."},
    StyleRow{"sl", 0, "."},
    StyleRow{"mk", 0, "."},
    StyleRow{"is", 0, "."},
    StyleRow{"vi", 0, "."},
    // Commas between groups.
    StyleRow{"en", 0, ","},
    StyleRow{"zh", 0, ","},
    StyleRow{"ja", 0, ","},
    StyleRow{"ko", 0, ","},
    StyleRow{"th", 0, ","},
    StyleRow{"he", 0, ","},
    StyleRow{"hi", 0, ","},
    StyleRow{"ta", 0, ","},
    StyleRow{"ms", 0, ","},
    StyleRow{"es-MX", 0, ","},
    // Spaces between groups; French writes a decimal comma in every country.
    StyleRow{"fr", ',', kNoBreakSpace},
    StyleRow{"ru", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"uk", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"be", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"kk", 0, kNoBreakSpace},
    StyleRow{"pl", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"cs", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"sk", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"bg", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"fi", 0, kNoBreakSpace},
    StyleRow{"sv", 0, kNoBreakSpace},
    StyleRow{"no", 0, kNoBreakSpace},
    StyleRow{"et", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"lv", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"lt", 0, kNoBreakSpace},
    StyleRow{"hu", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"tr", 0, kNoBreakSpace},
    StyleRow{"sq", 0, kNoBreakSpace, kFromFiveDigits},
    StyleRow{"pt-PT", 0, kNoBreakSpace, kFromFiveDigits},
    // Switzerland groups with an apostrophe in all its languages.
    StyleRow{"de-CH", 0, "'"},
    StyleRow{"fr-CH", ',', "'"},
    StyleRow{"it-CH", 0, "'"},
};

const StyleRow* findStyle(std::string_view key)
{
    for (const StyleRow& row : kStyles) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

} // namespace

std::string tausendertrennerNeben(std::string_view wanted, char dezimaltrenner)
{
    if (wanted.empty())
        return dezimaltrenner == ',' ? "." : ",";
    if (wanted.size() == 1 && wanted.front() == dezimaltrenner)
        return std::string(kNoBreakSpace);
    return std::string(wanted);
}

NumberStyle numberStyle(std::string_view isoLocale, char tableDecimalSeparator)
{
    const StyleRow* row = findStyle(isoLocale);
    if (row == nullptr)
        row = findStyle(isoLocale.substr(0, isoLocale.find('-')));
    NumberStyle style;
    style.dezimaltrenner =
        row != nullptr && row->dezimaltrenner != 0 ? row->dezimaltrenner : tableDecimalSeparator;
    style.tausendertrenner = tausendertrennerNeben(
        row != nullptr ? row->tausendertrenner : std::string_view(), style.dezimaltrenner);
    if (row != nullptr)
        style.groupFromDigits = row->groupFromDigits;
    return style;
}

bool gruppieren(std::string_view tausendertrenner, std::size_t ziffern, int groupFromDigits)
{
    if (tausendertrenner.empty())
        return false;
    const bool likeDecimalSeparator = tausendertrenner == "." || tausendertrenner == ",";
    const int ab =
        likeDecimalSeparator ? std::max(groupFromDigits, kFromFiveDigits) : groupFromDigits;
    return ziffern >= static_cast<std::size_t>(ab);
}

bool readsAsDigitGroup(std::string_view whole, std::string_view fraction)
{
    return !whole.empty() && whole.size() <= 3 && whole.front() != '0' && fraction.size() == 3;
}

} // namespace core
