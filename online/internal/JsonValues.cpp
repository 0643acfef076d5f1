#include "online/internal/JsonValues.h"

#include "online/internal/Meldungen.h"

#include <charconv>
#include <chrono>

namespace online::internal {

namespace {

// Counts the values and levels of an answer as the parser meets them, and stops the parse at
// the first value beyond the limits or at the first error.
class AnswerMeasure final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit AnswerMeasure(const AnswerLimits& limits) : m_limits(limits) {}

    bool beyondLimits() const { return m_beyondLimits; }

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override
    {
        return false;
    }

private:
    bool value()
    {
        m_beyondLimits = ++m_values > m_limits.maxValues;
        return !m_beyondLimits;
    }
    bool open()
    {
        if (!value())
            return false;
        m_beyondLimits = ++m_depth > m_limits.maxDepth;
        return !m_beyondLimits;
    }
    bool close()
    {
        --m_depth;
        return true;
    }

    AnswerLimits m_limits;
    std::size_t m_values = 0;
    std::size_t m_depth = 0;
    bool m_beyondLimits = false;
};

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

core::Result<nlohmann::json> parseAnswer(std::string_view text, const AnswerLimits& limits)
{
    AnswerMeasure measure(limits);
    bool valid = false;
    try {
        valid = nlohmann::json::sax_parse(text, &measure);
    } catch (const nlohmann::json::exception&) {
        valid = false;
    }
    if (measure.beyondLimits())
        return core::Error{message(
            kAntwortZuGross, {std::to_string(limits.maxValues), std::to_string(limits.maxDepth)})};
    if (!valid)
        return core::Error{message(kNoJson)};
    nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (answer.is_discarded())
        return core::Error{message(kNoJson)};
    return answer;
}

std::string shownValue(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        return "\"" + shown(value.get_ref<const std::string&>()) + "\"";
    case nlohmann::json::value_t::array:
    case nlohmann::json::value_t::object:
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
        return "(JSON " + std::string(value.type_name()) + ")";
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::boolean:
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return value.dump();
    }
    return {};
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
