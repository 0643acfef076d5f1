#pragma once

#include "platform/Result.h"
#include "platform/dataset/Decimal.h"
#include "platform/dataset/Temporal.h"

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

namespace platform::dataset {

// One cell. Text is UTF-8; blobs and byte fields hold their raw bytes in the
// string alternative. Which alternative a field uses follows from its type:
// integers and AutoInc -> int64, Float/Single -> double, Currency/BCD -> Decimal.
using Value = std::variant<std::monostate, std::int64_t, double, bool, std::string, Decimal, Date,
                           Time, DateTime>;

inline bool isNull(const Value& value)
{
    return std::holds_alternative<std::monostate>(value);
}

// The value as text: empty for NULL, decimal numbers with a point, dates as
// "YYYY-MM-DD", times as "HH:MM:SS" (".mmm" when not 0), booleans "True"/"False".
std::string toText(const Value& value);
// Whole number; text is read as a decimal number and fails when empty or not numeric.
Result<std::int64_t> toInteger(const Value& value);
Result<double> toFloat(const Value& value);
// A text reads as true only when it starts with T, Y, t or y; NULL is false.
bool toBoolean(const Value& value);
Result<DateTime> toDateTime(const Value& value);

// Orders two values of one field: NULL first, numbers by value (integers,
// doubles and decimals compare with each other), text byte-wise on UTF-8 or
// case-insensitively when asked.
std::weak_ordering compareValues(const Value& a, const Value& b, bool caseInsensitive = false);

} // namespace platform::dataset
