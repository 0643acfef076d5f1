#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sds {

// The lists of legal acts that some national paragraphs of section 15 print in the language of
// the country, whatever the print language. Each is printed as one fixed text block.
enum class FixedLegalText {
    ArgentinaLegalBasis,     // printed first, without label
    ArgentinaConventions,    // under the label "International regulations"
    ChileInternational,      // under "Regulaciones internacionales"
    ChileNational,           // under "Regulaciones nacionales - Chile"
    HungaryActs,             // Hungary as the first country
    LithuaniaActs,           // Lithuania as the first country
    PolandCurrentPart1,      // items 1-7, sheets edited from 1 September 2021
    PolandCurrentPart2,      // items 8-14
    PolandCurrentPart3,      // item 15
    PolandFormer,            // items 1-21, older sheets, in one block
};

// The lines of a text, exactly as printed (several end with blanks).
std::span<const std::string_view> fixedLegalTextLines(FixedLegalText AText);

// The text as a fixed text block takes it: its lines joined by carriage return and line feed,
// without a line break after the last one.
std::string fixedLegalText(FixedLegalText AText);

// The other literal texts of the national paragraphs, printed as they stand in every language.
inline constexpr std::string_view kChileInternationalHeading = "Regulaciones internacionales";
inline constexpr std::string_view kChileNationalHeading = "Regulaciones nacionales - Chile";
inline constexpr std::string_view kPoisonsStandardLabel = "Poisons Standard";
inline constexpr std::string_view kUsFederalHeadingSuffix = " - U.S. Federal Regulations";
inline constexpr std::string_view kUsStateHeadingSuffix = " - U.S. State Regulations";

} // namespace sds
