#include "core/IniSections.h"

#include "core/CaseInsensitive.h"

#include <algorithm>

namespace core {

namespace {

constexpr char kTrenner = '\\';

bool liegtUnter(std::string_view name, std::string_view section)
{
    if (section.empty())
        return true;
    return name.size() > section.size() && name[section.size()] == kTrenner &&
           equalsIgnoringCase(name.substr(0, section.size()), section);
}

} // namespace

std::vector<std::string> SectionsBelow(const std::vector<std::string>& sections,
                                         std::string_view section)
{
    std::vector<std::string> below;
    for (const std::string& name : sections) {
        if (liegtUnter(name, section))
            below.push_back(name);
    }
    return below;
}

std::vector<std::string> SubsectionsOf(const std::vector<std::string>& sections,
                                            std::string_view section, bool recurse)
{
    std::vector<std::string> names;
    for (const std::string& full : SectionsBelow(sections, section)) {
        std::string_view rest = full;
        if (!section.empty())
            rest.remove_prefix(section.size() + 1);
        if (!recurse)
            rest = rest.substr(0, rest.find(kTrenner));
        const bool known = std::ranges::any_of(
            names, [&](const std::string& name) { return equalsIgnoringCase(name, rest); });
        if (!rest.empty() && !known)
            names.emplace_back(rest);
    }
    return names;
}

} // namespace core
