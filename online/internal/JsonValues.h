#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace online::internal {

// Reading service answers: a missing value, or one that cannot be read as the wanted type, is
// nothing, and the caller keeps its target as it was.

// Strings as they stand, numbers and Booleans as their JSON text.
std::optional<std::string> jsonText(const nlohmann::json& object, std::string_view key);
// A whole number, also when written as a string of digits.
std::optional<int> jsonInteger(const nlohmann::json& object, std::string_view key);
// The array under the key, when it is one.
const nlohmann::json* jsonArray(const nlohmann::json& object, std::string_view key);
// The first element of the answer's "data" array, when that is a non-empty array; it points
// into the answer, which must outlive it.
const nlohmann::json* firstDataElement(const std::optional<nlohmann::json>& answer);
const nlohmann::json* firstDataElement(std::optional<nlohmann::json>&& answer) = delete;
// The calendar date of an ISO 8601 date or date and time, as "dd.mm.yyyy": the date the service
// wrote, whatever its time and offset.
std::optional<std::string> isoDateAsGerman(std::string_view isoDate);

} // namespace online::internal
