#pragma once

#include "core/Result.h"
#include "platform/dataset/Field.h"

#include <string>
#include <string_view>

namespace desktop {

// The condition one restriction cell of the data grid frame makes for its field, as the filter
// engine reads it: F is the field's name as TSQLUtil names it, T the cell text.
//  - text fields: "%" keeps values, "-%" keeps empty ones, a text with "%" is a like pattern,
//    any other text is looked for anywhere in the value, all ignoring case;
//  - number fields: "%", "-%", or a number compared for equality (a decimal comma is read as a
//    point);
//  - date and time fields: "%", "-%", or a date compared for equality;
//  - other fields: no condition (an empty result).
// Every typed value becomes one literal of the filter; a number field given something that is
// no number fails with a message naming the field.
core::Result<std::string> RestrictionCondition(const platform::dataset::Field& AField,
                                                  std::string_view AText);

} // namespace desktop
