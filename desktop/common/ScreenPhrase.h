#pragma once

#include <QString>

#include <string>

// The screen's fixed texts: phrases of the catalogue in the program's language.
namespace desktop {

// The phrase, or an empty text while no catalogue is loaded.
QString screenPhrase(int number);
// The same as UTF-8, for the texts the libraries take.
std::string screenPhraseUtf8(int number);
// The phrase, or `replacement` while no catalogue is loaded (the sign-in and order windows can
// open before it).
QString screenPhrase(int number, const char* replacement);

// Phrase numbers several windows show.
inline constexpr int kPhrasePlatz = 757;      // "place"
inline constexpr int kPhraseMenge = 777;      // "Quantity"
inline constexpr int kPhraseSortierung = 280; // "Sort by language and"

} // namespace desktop
