#pragma once

#include <string>
#include <string_view>

namespace sds {

// A product record's sheet-format code SdbTyp is one character; codes are
// case-sensitive ("A" USA, "a" USA 2024) and '\0' stands for an empty field.
// The sheet code tests a code by membership in these sets.
inline constexpr std::string_view kEuFamilyCodes = "0523";
inline constexpr std::string_view kEuDerivedCodes = "0523gtU"; // classes built on the EU family
inline constexpr std::string_view kRussianCodes = "ru";
inline constexpr std::string_view kAmericanCodes = "Aa";

constexpr bool sdbTypIn(char sdbTyp, std::string_view codes)
{
    return sdbTyp != '\0' && codes.find(sdbTyp) != std::string_view::npos;
}

// The formats that write a classification in the CLP codes of hazard class and category
// ("Flam. Liq. 2"): the EU family and the British format. Every other format names the class
// and the category in words ("Flammable liquids, Category 2"), in 2.1, in the composition of
// section 3 and in the hazard overview.
inline constexpr std::string_view kClpCodeFormats = "0523g";

constexpr bool namesHazardClasses(char sdbTyp)
{
    return sdbTyp != '\0' && !sdbTypIn(sdbTyp, kClpCodeFormats);
}

// The formats written under EU law or a national law that takes over its wording: they point to
// the full texts of the "H and EUH statements" below the composition and print the chemical
// safety assessment of section 15. The Russian formats classify and label by GOST, which knows
// neither the EU's supplemental statements nor its chemical safety assessment.
inline constexpr std::string_view kEuLawFormats = "0235Ugt";

// The formats laid out after the EU regulation's annex: the EU family with Great Britain, Turkey
// and Russia ("SECTION 1: ..."), and the same with the Ukrainian format.
inline constexpr std::string_view kEuLayoutFormats = "0235grtu";
inline constexpr std::string_view kEuLayoutFormatsWithUkraine = "0235grtuU";
// The formats that number the subsections of section 1 ("1.1", "1.2", ...).
inline constexpr std::string_view kNumberedSection1Formats = "0235Ugrt";

// The error text for a code that names no format, naming the code.
std::string unknownSdbTypText(char sdbTyp);

} // namespace sds
