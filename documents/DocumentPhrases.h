#pragma once

// The phrase numbers that several kinds of document print: labels, the operating instructions'
// labels and the table documents name the supplier's contact the same way.
namespace documents {

inline constexpr int kPhraseHersteller = 672;  // "Manufacturer"
inline constexpr int kPhraseTelefon = 1014;    // "Telephone:"
inline constexpr int kPhraseTelefax = 1013;    // "Telefax:"
inline constexpr int kPhraseEmail = 518;       // "E-mail:"
inline constexpr int kPhraseEgNummer = 504;    // "EC-number"
inline constexpr int kPhraseEnthaelt = 854;    // "Contains:"
inline constexpr int kPhraseSdbHinweis = 1167; // "Safety data sheet available for professional user on request."

} // namespace documents
