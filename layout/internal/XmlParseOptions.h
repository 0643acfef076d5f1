#pragma once

#include <pugixml.hpp>

namespace layout {

// How the engine reads its XML templates and tables: only the XML core, no DOCTYPE in the tree,
// no entities beyond the five predefined ones and character references; pugixml never fetches
// anything.
inline constexpr unsigned kXmlParseOptions = pugi::parse_default | pugi::parse_declaration;

} // namespace layout
