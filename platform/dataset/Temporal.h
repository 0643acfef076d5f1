#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::dataset {

// Calendar values as the packet stores them.
struct Date {
    std::int32_t days = 0; // 0001-01-01 = 1, proleptic Gregorian
    auto operator<=>(const Date&) const = default;
};

struct Time {
    std::int32_t milliseconds = 0; // since midnight, 0 .. 86 399 999
    auto operator<=>(const Time&) const = default;
};

struct DateTime {
    double milliseconds = 0; // since 0000-12-31 00:00, so 0001-01-01 00:00 = 86 400 000
    auto operator<=>(const DateTime&) const = default;
};

struct CivilDate {
    int year = 1;
    unsigned month = 1;
    unsigned day = 1;
};

inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

CivilDate civilFromDate(Date date);
// "YYYY", month and day, each pair of two digits after `separator`: "1996-11-30"
// with "-", "19961130" with "".
std::string formatDate(Date date, std::string_view separator);
// Fails (returns false) for a month or day out of range.
bool dateFromCivil(int year, unsigned month, unsigned day, Date& out);
DateTime combine(Date date, Time time);
Date datePart(DateTime value);
Time timePart(DateTime value);

} // namespace platform::dataset
