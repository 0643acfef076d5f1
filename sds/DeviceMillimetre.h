#pragma once

namespace sds {

class TSdbOutput;

// 1 mm of the sheet's output device in whole pixels (rounded to the nearest).
int einMm(TSdbOutput& ASdb);

} // namespace sds
