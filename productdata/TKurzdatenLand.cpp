#include "productdata/TKurzdatenLand.h"

#include "core/CaseInsensitive.h"

#include <algorithm>

namespace productdata {

void TKurzdatenLand::NameHinzufuegen(std::string_view locale, std::string_view name)
{
    std::string eintrag = std::string(locale) + "=" + std::string(name);
    const std::string schluessel = core::foldCase(eintrag);
    const auto stelle = std::ranges::lower_bound(
        Namen, schluessel, std::less<>{}, [](const std::string& n) { return core::foldCase(n); });
    if (stelle != Namen.end() && core::foldCase(*stelle) == schluessel)
        return;
    Namen.insert(stelle, std::move(eintrag));
}

std::string TKurzdatenLand::Name(std::string_view locale) const
{
    for (const std::string& eintrag : Namen) {
        const std::size_t gleich = eintrag.find('=');
        if (gleich != std::string::npos &&
            core::equalsIgnoringCase(std::string_view(eintrag).substr(0, gleich), locale)) {
            return eintrag.substr(gleich + 1);
        }
    }
    return {};
}

} // namespace productdata
