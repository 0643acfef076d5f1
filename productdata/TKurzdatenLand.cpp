/*
 * Keeps a product's names per locale as "locale=name" strings and looks them up by locale. AddName
 * keeps Namen sorted by case-folded text, and its binary search relies on that order. Name scans
 * linearly and compares only the part before the first '='.
 */
#include "productdata/TKurzdatenLand.h"

#include "core/CaseInsensitive.h"

#include <algorithm>

namespace productdata {

void TKurzdatenLand::AddName(std::string_view locale, std::string_view name)
{
    std::string entry = std::string(locale) + "=" + std::string(name);
    const std::string schluessel = core::foldCase(entry);
    const auto stelle = std::ranges::lower_bound(
        Namen, schluessel, std::less<>{}, [](const std::string& n) { return core::foldCase(n); });
    // The equality check runs on folded text, so an entry that differs only in case from one
    // already present is not added.
    if (stelle != Namen.end() && core::foldCase(*stelle) == schluessel)
        return;
    Namen.insert(stelle, std::move(entry));
}

std::string TKurzdatenLand::Name(std::string_view locale) const
{
    for (const std::string& entry : Namen) {
        const std::size_t gleich = entry.find('=');
        if (gleich != std::string::npos &&
            core::equalsIgnoringCase(std::string_view(entry).substr(0, gleich), locale)) {
            return entry.substr(gleich + 1);
        }
    }
    return {};
}

} // namespace productdata
