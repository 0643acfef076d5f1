#pragma once

#include "platform/Result.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::dataset {

// An exact decimal number as BCD and currency fields hold it. Kept as its
// canonical text: optional "-", integer digits without leading zeros ("0" when
// none), and, when the scale is above 0, "." and exactly `scale` digits.
class Decimal {
public:
    Decimal() = default;

    // Parses "-12.5", "+3", ".25", "7." (digits with one optional point and sign);
    // `scale` < 0 keeps the digits given, otherwise pads with zeros to that scale
    // and fails when more decimals are given than it allows.
    static Result<Decimal> parse(std::string_view text, int scale = -1);
    // Builds from a double rounded to `scale` decimals (currency: 4).
    static Result<Decimal> fromDouble(double value, int scale);

    const std::string& text() const { return m_text; }
    int scale() const;
    int integerDigits() const; // digits before the point, 0 for "0.x"
    bool negative() const { return !m_text.empty() && m_text[0] == '-'; }
    double toDouble() const;
    // The digits without sign and point ("-12.50" gives "1250").
    std::string digits() const;

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    explicit Decimal(std::string text) : m_text(std::move(text)) {}
    std::string m_text = "0";
};

} // namespace platform::dataset
