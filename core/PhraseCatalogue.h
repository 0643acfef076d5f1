#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace core {

// Phrases are numbered 0 to 1354; the catalogue has 59 language columns.
inline constexpr int kPhraseCount = 1355;
inline constexpr int kPhraseColumnCount = 59;

// The phrase catalogue: an index of kPhraseColumnCount × kPhraseCount text
// numbers stored column after column (column c, phrase p at c × kPhraseCount + p)
// into a table of shared texts whose text 0 is the empty text. A phrase without
// a text in a column has text number 0 there. Views data that outlives it.
struct PhraseCatalogue {
    std::span<const std::uint16_t> index;
    std::span<const std::string_view> texts;
};

// The catalogue compiled from the phrase files at build time; static data.
const PhraseCatalogue& compiledPhraseCatalogue();

} // namespace core
