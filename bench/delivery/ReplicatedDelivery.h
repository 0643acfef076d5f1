#pragma once

#include "core/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace bench {

// The id product `id` has in copy `copy` of a replicated delivery: "NC-1001" becomes
// "NC-1001-R0007" in copy 7.
std::string replicaId(std::string_view id, int copy);

// Writes into `target` a delivery of real size made from the delivery in `source`: every row of
// its five product tables `copies` times over, each copy under new ids (see replicaId), links
// between products kept within their copy. The other files of the folder (descriptor, settings,
// logos, the local tables) are copied as they are. The tables are written in the binary form.
core::Status writeReplicatedDelivery(const std::filesystem::path& source,
                                     const std::filesystem::path& target, int copies);

} // namespace bench
