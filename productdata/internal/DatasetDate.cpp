#include "productdata/internal/DatasetDate.h"

#include "platform/dataset/Temporal.h"

#include <chrono>

namespace productdata::internal {

std::optional<core::DateTime> momentFromValue(const platform::dataset::Value& value)
{
    namespace ds = platform::dataset;
    if (ds::isNull(value))
        return std::nullopt;
    const core::Result<ds::DateTime> moment = ds::toDateTime(value);
    if (!moment)
        return std::nullopt;
    const ds::CivilDate tag = ds::civilFromDate(ds::datePart(*moment));
    const std::chrono::year_month_day date{
        std::chrono::year(tag.year), std::chrono::month(tag.month), std::chrono::day(tag.day)};
    return std::chrono::local_days(date) +
           std::chrono::milliseconds(ds::timePart(*moment).milliseconds);
}

} // namespace productdata::internal
