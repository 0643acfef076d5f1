#pragma once

#include "sds/TSdbPar.h"

#include <string>

namespace sds {
class TSdbOutput;
}

namespace sds::eastasia {

// The phrases of the section letters: "a) " (phrase 732) to "s) " (phrase 750), the Korean
// enumeration letters in the Korean column.
inline constexpr int kBuchstabeA = 732;

// Sets the section heading made of a letter phrase and a heading phrase, with no label
// pending: a field that follows without a title of its own prints without one.
void koreanSection(TSdbOutput& ASdb, int ABuchstabe, int AUeberschrift);

// Opens the kind's chapter with the phrase, unless an earlier kind of the section opened it.
void koreanChapter(TSdbOutput& ASdb, TSdbPar AKind, int AKapitel);

// A property value of section 9, in the wide value column.
void koreanWert(TSdbOutput& ASdb, const std::string& AWert);

} // namespace sds::eastasia
