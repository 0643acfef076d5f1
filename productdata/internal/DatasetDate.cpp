#include "productdata/internal/DatasetDate.h"

#include "platform/dataset/Temporal.h"

#include <chrono>

namespace productdata::internal {

std::optional<core::DateTime> zeitpunktAusWert(const platform::dataset::Value& value)
{
    namespace ds = platform::dataset;
    if (ds::isNull(value))
        return std::nullopt;
    const core::Result<ds::DateTime> zeitpunkt = ds::toDateTime(value);
    if (!zeitpunkt)
        return std::nullopt;
    const ds::CivilDate tag = ds::civilFromDate(ds::datePart(*zeitpunkt));
    const std::chrono::year_month_day date{
        std::chrono::year(tag.year), std::chrono::month(tag.month), std::chrono::day(tag.day)};
    return std::chrono::local_days(date) +
           std::chrono::milliseconds(ds::timePart(*zeitpunkt).milliseconds);
}

} // namespace productdata::internal
