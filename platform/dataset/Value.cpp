#include "platform/dataset/Value.h"

#include "platform/dataset/internal/Unicode.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform::dataset {

namespace {

std::string twoDigits(unsigned n)
{
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

std::string timeText(Time time)
{
    const auto ms = static_cast<unsigned>(time.milliseconds);
    std::string out = twoDigits(ms / 3'600'000) + ":" + twoDigits(ms / 60'000 % 60) + ":" +
                      twoDigits(ms / 1000 % 60);
    if (ms % 1000 != 0) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, ".%03u", ms % 1000);
        out += buffer;
    }
    return out;
}

std::string doubleText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Integers, doubles and decimals as one comparable kind.
bool isNumber(const Value& v)
{
    return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v) ||
           std::holds_alternative<Decimal>(v);
}

std::weak_ordering compareNumbers(const Value& a, const Value& b)
{
    if (std::holds_alternative<std::int64_t>(a) && std::holds_alternative<std::int64_t>(b))
        return std::get<std::int64_t>(a) <=> std::get<std::int64_t>(b);
    if (std::holds_alternative<Decimal>(a) && std::holds_alternative<Decimal>(b))
        return std::get<Decimal>(a) <=> std::get<Decimal>(b);
    const double x = toFloat(a).value();
    const double y = toFloat(b).value();
    if (x < y)
        return std::weak_ordering::less;
    if (x > y)
        return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
}

} // namespace

std::string toText(const Value& value)
{
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return doubleText(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const Decimal& v) const { return v.text(); }
        std::string operator()(Date v) const { return formatDate(v, "-"); }
        std::string operator()(Time v) const { return timeText(v); }
        std::string operator()(DateTime v) const
        {
            const Time time = timePart(v);
            std::string out = formatDate(datePart(v), "-");
            if (time.milliseconds != 0)
                out += " " + timeText(time);
            return out;
        }
    };
    return std::visit(Visitor{}, value);
}

Result<std::int64_t> toInteger(const Value& value)
{
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return *i;
    if (const auto* b = std::get_if<bool>(&value))
        return std::int64_t{*b ? 1 : 0};
    if (const auto* d = std::get_if<double>(&value))
        return static_cast<std::int64_t>(std::llround(*d));
    if (const auto* dec = std::get_if<Decimal>(&value))
        return static_cast<std::int64_t>(std::llround(dec->toDouble()));
    if (isNull(value))
        return std::int64_t{0};
    if (const auto* s = std::get_if<std::string>(&value)) {
        std::int64_t out = 0;
        const char* begin = s->data();
        const char* end = begin + s->size();
        if (begin != end && *begin == '+')
            ++begin;
        const auto result = std::from_chars(begin, end, out);
        if (begin == end || result.ec != std::errc() || result.ptr != end)
            return Error{"'" + *s + "' is not a valid integer value"};
        return out;
    }
    return Error{"'" + toText(value) + "' cannot be read as an integer"};
}

Result<double> toFloat(const Value& value)
{
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*i);
    if (const auto* dec = std::get_if<Decimal>(&value))
        return dec->toDouble();
    if (isNull(value))
        return 0.0;
    if (const auto* s = std::get_if<std::string>(&value)) {
        double out = 0;
        const auto result = std::from_chars(s->data(), s->data() + s->size(), out);
        if (s->empty() || result.ec != std::errc() || result.ptr != s->data() + s->size())
            return Error{"'" + *s + "' is not a valid floating point value"};
        return out;
    }
    return Error{"'" + toText(value) + "' cannot be read as a floating point value"};
}

bool toBoolean(const Value& value)
{
    if (const auto* b = std::get_if<bool>(&value))
        return *b;
    if (const auto* s = std::get_if<std::string>(&value)) {
        return !s->empty() &&
               ((*s)[0] == 'T' || (*s)[0] == 't' || (*s)[0] == 'Y' || (*s)[0] == 'y');
    }
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return *i != 0;
    return false;
}

Result<DateTime> toDateTime(const Value& value)
{
    if (const auto* dt = std::get_if<DateTime>(&value))
        return *dt;
    if (const auto* d = std::get_if<Date>(&value))
        return combine(*d, Time{});
    if (const auto* t = std::get_if<Time>(&value))
        return DateTime{static_cast<double>(t->milliseconds)};
    if (isNull(value))
        return DateTime{};
    return Error{"'" + toText(value) + "' is not a valid date and time"};
}

std::weak_ordering compareValues(const Value& a, const Value& b, bool caseInsensitive)
{
    const bool nullA = isNull(a);
    const bool nullB = isNull(b);
    if (nullA || nullB)
        return !nullA <=> !nullB;
    if (isNumber(a) && isNumber(b))
        return compareNumbers(a, b);
    if (a.index() != b.index())
        return a.index() <=> b.index();
    if (const auto* s = std::get_if<std::string>(&a)) {
        const std::string& t = std::get<std::string>(b);
        if (caseInsensitive)
            return internal::compareFolded(*s, t);
        return s->compare(t) <=> 0;
    }
    if (const auto* x = std::get_if<bool>(&a))
        return *x <=> std::get<bool>(b);
    if (const auto* x = std::get_if<Date>(&a))
        return *x <=> std::get<Date>(b);
    if (const auto* x = std::get_if<Time>(&a))
        return *x <=> std::get<Time>(b);
    const double x = std::get<DateTime>(a).milliseconds;
    const double y = std::get<DateTime>(b).milliseconds;
    return x < y ? std::weak_ordering::less
                 : (x > y ? std::weak_ordering::greater : std::weak_ordering::equivalent);
}

} // namespace platform::dataset
