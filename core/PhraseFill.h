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

// Phrase `number` in the language the program reports in, its placeholders filled as
// phraseFill does: a message of a library for the user. That is the screen language (column 0,
// German, while no screen catalogue is set), or English while reportsInEnglish().
std::string screenMessage(int number, std::initializer_list<std::string_view> values = {});

// Phrase `number` in English, the language the command line reports in, filled as phraseFill does.
std::string englishMessage(int number, std::initializer_list<std::string_view> values = {});

// The command line reports in English whatever the screen language, which still chooses the
// screen texts its documents print: while set, screenMessage words messages in English. Set at
// the start, before other threads run.
void reportInEnglish(bool english = true);
bool reportsInEnglish();

} // namespace core
