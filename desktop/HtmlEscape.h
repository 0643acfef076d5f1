#pragma once

#include <string>
#include <string_view>

namespace desktop {

// The text with &, <, >, " and ' written as character references, so a value
// from a file, a delivery or the user shows as text inside HTML and never as markup.
std::string htmlEscape(std::string_view text);

} // namespace desktop
