#include "core/DateHelpers.h"

#include "core/StringHelpers.h"

#include <cstdio>
#include <ctime>

namespace core {

namespace {

std::string digits(unsigned value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*u", width, value);
    return buffer;
}

} // namespace

std::chrono::year_month_day localToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return std::chrono::year(local.tm_year + 1900) /
           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)) /
           std::chrono::day(static_cast<unsigned>(local.tm_mday));
}

Result<DateTime> ZeitpunktAlsDatum(const TimeStampRecord& stamp)
{
    using namespace std::chrono;
    const year_month_day date = year(stamp.year) / month(stamp.month) / day(stamp.day);
    const bool validDate = date.ok() && stamp.year >= 1;
    const bool validTime =
        stamp.hour < 24 && stamp.minute < 60 && stamp.second < 60 && stamp.millisecond < 1000;
    if (!validDate || !validTime) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "%04u-%02u-%02u %02u:%02u:%02u.%03u is not a valid date and time", stamp.year,
                      stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second,
                      stamp.millisecond);
        return Error{text};
    }
    return local_days(date) + hours(stamp.hour) + minutes(stamp.minute) + seconds(stamp.second) +
           milliseconds(stamp.millisecond);
}

void DatumsplatzhalterEinsetzen(std::string& text, std::chrono::year_month_day date)
{
    const auto year = static_cast<unsigned>(static_cast<int>(date.year()));
    TeilstringErsetzen(text, "$tt$", digits(static_cast<unsigned>(date.day()), 2));
    TeilstringErsetzen(text, "$mm$", digits(static_cast<unsigned>(date.month()), 2));
    TeilstringErsetzen(text, "$jj$", digits(year % 100, 2));
    TeilstringErsetzen(text, "$jjjj$", digits(year, 4));
}

} // namespace core
