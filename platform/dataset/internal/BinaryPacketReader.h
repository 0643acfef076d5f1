#pragma once

#include "platform/Result.h"
#include "platform/dataset/Table.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace platform::dataset::internal {

inline constexpr std::uint32_t kPacketMagic = 0xBDE01996;

// Told which bytes of a packet [begin, end) the reader has gone through and will not need again.
using PassedBytes = std::function<void(std::size_t begin, std::size_t end)>;

// Decodes a binary data packet. `source` names the file in error texts; `passed`, when given,
// hears of the row bytes behind the reader in steps of a MB or more.
Result<Table> readBinaryPacket(std::string_view bytes, std::string_view source,
                               const PassedBytes& passed = {});

} // namespace platform::dataset::internal
