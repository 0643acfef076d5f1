#pragma once

#include "core/Result.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace core {

// Where code that needs today's date gets it; tests pass a fixed date.
using TodaySource = std::function<std::chrono::year_month_day()>;

// Today in the local time zone.
std::chrono::year_month_day localToday();

// A stored point in time, field by field, as fixed cut-off dates are kept.
struct TimeStampRecord {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t millisecond = 0;
};

// A date and time without a time zone, to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// The date-time of the record; an impossible date or time is an error.
Result<DateTime> ZeitpunktAlsDatum(const TimeStampRecord& stamp);

// Replaces "$tt$" by the day, "$mm$" by the month, "$jj$" by the year in two
// digits and "$jjjj$" by the year in four, each at its first occurrence.
void DatumsplatzhalterEinsetzen(std::string& text, std::chrono::year_month_day date = localToday());

} // namespace core
