#include "platform/dataset/Temporal.h"

#include <cmath>
#include <cstdio>

namespace platform::dataset {

namespace {

// Days from 1970-01-01 to 0001-01-01 counted as day 1.
constexpr std::int64_t kUnixEpochOrdinal = 719'163;

// Civil date to days since 1970-01-01 and back (H. Hinnant's algorithms).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return CivilDate{static_cast<int>(y), m, d};
}

unsigned daysInMonth(int year, unsigned month)
{
    constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

CivilDate civilFromDate(Date date)
{
    return civilFromDays(date.days - kUnixEpochOrdinal);
}

std::string formatDate(Date date, std::string_view separator)
{
    const CivilDate civil = civilFromDate(date);
    char year[16];
    char month[4];
    char day[4];
    std::snprintf(year, sizeof year, "%04d", civil.year);
    std::snprintf(month, sizeof month, "%02u", civil.month);
    std::snprintf(day, sizeof day, "%02u", civil.day);
    return std::string(year) + std::string(separator) + month + std::string(separator) + day;
}

bool dateFromCivil(int year, unsigned month, unsigned day, Date& out)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month)) {
        return false;
    }
    out.days = static_cast<std::int32_t>(daysFromCivil(year, month, day) + kUnixEpochOrdinal);
    return true;
}

DateTime combine(Date date, Time time)
{
    return DateTime{static_cast<double>(date.days) * kMillisecondsPerDay + time.milliseconds};
}

Date datePart(DateTime value)
{
    return Date{static_cast<std::int32_t>(std::floor(value.milliseconds / kMillisecondsPerDay))};
}

Time timePart(DateTime value)
{
    const double day = std::floor(value.milliseconds / kMillisecondsPerDay);
    return Time{static_cast<std::int32_t>(value.milliseconds - day * kMillisecondsPerDay)};
}

} // namespace platform::dataset
