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

// Phrase `number` of the screen language (column 0, German, while no screen catalogue is set),
// its placeholders filled as phraseFill does: a message of a library for the user.
std::string screenMessage(int number, std::initializer_list<std::string_view> values = {});

} // namespace core
