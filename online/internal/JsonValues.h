#pragma once

#include "core/Result.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace online::internal {

// What one service answer may cost to read, beside its size in bytes (the HTTP client's limit).
// nlohmann-json's parser sets no depth limit of its own (it keeps its stack on the heap), but
// writing, copying and comparing a value recurse once per level, and every value costs memory.
struct AnswerLimits {
    std::size_t maxValues = 200'000; // values of any kind, containers included
    std::size_t maxDepth = 64;       // levels of arrays and objects
};

// The answer parsed, or why not, in the screen language: no valid JSON, or beyond the limits.
// The limits are checked on the text before anything is built of it.
core::Result<nlohmann::json> parseAnswer(std::string_view text, const AnswerLimits& limits = {});

// A value of an answer as a message shows it: a string quoted and as shown() gives it, a number,
// Boolean or null as its JSON text, an array or object by its JSON type only ("(JSON array)"),
// so that no message walks a value of the answer.
std::string shownValue(const nlohmann::json& value);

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
