#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Section names form a tree through "\": "Druck\Etikett\Klein" lies below "Druck".

// The names of `sections` that lie below `section` (all of them for an empty section), in
// their order.
std::vector<std::string> SectionsBelow(const std::vector<std::string>& sections,
                                         std::string_view section);

// The names below `section` relative to it, each once: only the next level ("Etikett"), or with
// recurse every deeper name as well ("Etikett", "Etikett\Klein").
std::vector<std::string> SubsectionsOf(const std::vector<std::string>& sections,
                                            std::string_view section, bool recurse);

} // namespace core
