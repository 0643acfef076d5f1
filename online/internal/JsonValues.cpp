#include "online/internal/JsonValues.h"

#include <charconv>
#include <chrono>

namespace online::internal {

namespace {

std::optional<int> parseInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

const nlohmann::json* member(const nlohmann::json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

} // namespace

std::optional<std::string> jsonText(const nlohmann::json& object, std::string_view key)
{
    const nlohmann::json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return value->get<std::string>();
    if (value->is_number() || value->is_boolean())
        return value->dump();
    return std::nullopt;
}

std::optional<int> jsonInteger(const nlohmann::json& object, std::string_view key)
{
    const nlohmann::json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer()) {
        const auto wide = value->get<std::int64_t>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(wide);
    }
    if (value->is_string())
        return parseInteger(value->get<std::string>());
    return std::nullopt;
}

const nlohmann::json* jsonArray(const nlohmann::json& object, std::string_view key)
{
    const nlohmann::json* value = member(object, key);
    return value && value->is_array() ? value : nullptr;
}

const nlohmann::json* firstDataElement(const std::optional<nlohmann::json>& answer)
{
    if (!answer)
        return nullptr;
    const nlohmann::json* data = jsonArray(*answer, "data");
    return data && !data->empty() ? &data->front() : nullptr;
}

std::optional<std::string> isoDateAsGerman(std::string_view isoDate)
{
    if (isoDate.size() < 10 || isoDate[4] != '-' || isoDate[7] != '-')
        return std::nullopt;
    if (isoDate.size() > 10 && isoDate[10] != 'T' && isoDate[10] != 't' && isoDate[10] != ' ')
        return std::nullopt;
    const auto year = parseInteger(isoDate.substr(0, 4));
    const auto month = parseInteger(isoDate.substr(5, 2));
    const auto day = parseInteger(isoDate.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok())
        return std::nullopt;
    return std::string(isoDate.substr(8, 2)) + "." + std::string(isoDate.substr(5, 2)) + "." +
           std::string(isoDate.substr(0, 4));
}

} // namespace online::internal
