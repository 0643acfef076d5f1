#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text as XML or HTML character data or attribute value: &, <, >, " and ' become
// entities, so text from data can never open or close markup.
std::string escapeMarkup(std::string_view text);

} // namespace platform
