#pragma once

#include "platform/Result.h"
#include "platform/dataset/Table.h"

#include <string>

namespace platform::dataset::internal {

// Encodes the table's current rows as a binary data packet (status 0 rows, no
// change log), as a client dataset saves after merging its changes.
Result<std::string> writeBinaryPacket(const Table& table);

} // namespace platform::dataset::internal
