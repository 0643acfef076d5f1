#include "platform/dataset/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform::dataset {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Compares two non-negative canonical texts.
std::strong_ordering compareMagnitude(std::string_view a, std::string_view b)
{
    const std::size_t pointA = std::min(a.find('.'), a.size());
    const std::size_t pointB = std::min(b.find('.'), b.size());
    if (pointA != pointB)
        return pointA <=> pointB;
    if (auto c = a.substr(0, pointA).compare(b.substr(0, pointB)); c != 0)
        return c <=> 0;
    std::string_view fracA = pointA < a.size() ? a.substr(pointA + 1) : std::string_view{};
    std::string_view fracB = pointB < b.size() ? b.substr(pointB + 1) : std::string_view{};
    const std::size_t length = std::max(fracA.size(), fracB.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char da = i < fracA.size() ? fracA[i] : '0';
        const char db = i < fracB.size() ? fracB[i] : '0';
        if (da != db)
            return da <=> db;
    }
    return std::strong_ordering::equal;
}

} // namespace

Result<Decimal> Decimal::parse(std::string_view text, int scale)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto allDigits = [](std::string_view s) {
        for (char c : s) {
            if (!isDigit(c))
                return false;
        }
        return true;
    };
    if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction))
        return Error{"'" + std::string(text) + "' is not a decimal number"};
    if (scale >= 0) {
        while (fraction.size() > static_cast<std::size_t>(scale) && fraction.back() == '0')
            fraction.remove_suffix(1);
        if (fraction.size() > static_cast<std::size_t>(scale)) {
            return Error{"'" + std::string(text) + "' has more than " +
                               std::to_string(scale) + " decimals"};
        }
    }
    while (whole.size() > 1 && whole[0] == '0')
        whole.remove_prefix(1);
    std::string out;
    out.reserve(text.size() + 2);
    if (negative)
        out += '-';
    out += whole.empty() ? std::string_view("0") : whole;
    std::string frac(fraction);
    if (scale >= 0)
        frac.resize(static_cast<std::size_t>(scale), '0');
    if (!frac.empty())
        out += "." + frac;
    if (negative && out.find_first_not_of("-0.") == std::string::npos)
        out.erase(0, 1); // no negative zero
    return Decimal(std::move(out));
}

Result<Decimal> Decimal::fromDouble(double value, int scale)
{
    if (!std::isfinite(value))
        return Error{"a decimal cannot hold infinity or nan"};
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", scale, value);
    if (length <= 0 || length >= static_cast<int>(sizeof buffer))
        return Error{"a decimal value is out of range"};
    return parse(std::string_view(buffer, static_cast<std::size_t>(length)), scale);
}

int Decimal::scale() const
{
    const std::size_t point = m_text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(m_text.size() - point - 1);
}

int Decimal::integerDigits() const
{
    const std::size_t begin = negative() ? 1 : 0;
    const std::size_t point = std::min(m_text.find('.'), m_text.size());
    if (point - begin == 1 && m_text[begin] == '0')
        return 0;
    return static_cast<int>(point - begin);
}

double Decimal::toDouble() const
{
    double value = 0;
    std::from_chars(m_text.data(), m_text.data() + m_text.size(), value);
    return value;
}

std::string Decimal::digits() const
{
    std::string out;
    for (char c : m_text) {
        if (isDigit(c))
            out += c;
    }
    return out;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    if (negative() != other.negative())
        return negative() ? std::strong_ordering::less : std::strong_ordering::greater;
    std::string_view a(m_text);
    std::string_view b(other.m_text);
    if (!negative())
        return compareMagnitude(a, b);
    return compareMagnitude(b.substr(1), a.substr(1));
}

} // namespace platform::dataset
