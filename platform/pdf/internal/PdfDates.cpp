#include "platform/pdf/internal/PdfDates.h"

#include <cstdio>

namespace platform {

namespace {

struct DateParts {
    int year;
    unsigned month, day, hour, minute, second;
};

DateParts partsOf(std::chrono::sys_seconds moment)
{
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{moment - day};
    return {int(date.year()),
            unsigned(date.month()),
            unsigned(date.day()),
            unsigned(time.hours().count()),
            unsigned(time.minutes().count()),
            unsigned(time.seconds().count())};
}

} // namespace

std::string pdfDate(std::chrono::sys_seconds moment)
{
    const DateParts p = partsOf(moment);
    char text[32];
    std::snprintf(text, sizeof text, "D:%04d%02u%02u%02u%02u%02uZ", p.year, p.month, p.day, p.hour,
                  p.minute, p.second);
    return text;
}

std::string xmpDate(std::chrono::sys_seconds moment)
{
    const DateParts p = partsOf(moment);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02u:%02u:%02uZ", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return text;
}

} // namespace platform
