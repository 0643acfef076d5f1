#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <vector>

namespace platform::dataset {

class Table;

// Applies the changes `mine` holds against the state it was loaded in (its change log: rows
// inserted, modified and deleted) to `current`, the same table as it stands now, for instance
// as another program saved it since `mine` was read. A modified or deleted row is looked up in
// `current` by all its values as loaded: where it still stands there unchanged, the change is
// applied to it; where it does not (the other side changed or deleted it as well), the change is
// not applied, so nothing the other side saved is overwritten (a modified row the other side
// changed to the very same values is no clash). An inserted row is appended
// unless `current` holds an equal row already; one `current` refuses (a unique key the other
// side took) is not applied either. The changes applied stay in `current`'s change log.
// Returns the positions in mine.rows() of the changes not applied, in table order; fails,
// changing nothing, when the two tables' fields differ.
Result<std::vector<std::size_t>> applyChanges(const Table& mine, Table& current);

} // namespace platform::dataset
