#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace core {

// Fills the placeholders "%s" and "%d" of a catalogue phrase, from the left, with the given
// texts in order; "%%" stands for "%". Placeholders beyond the texts stay as they are, and
// texts beyond the placeholders are dropped. Numbers are passed as text, so no phrase text
// ever acts as a printf format.
std::string phraseFill(std::string_view phrase, std::initializer_list<std::string_view> values);

} // namespace core
