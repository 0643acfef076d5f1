#pragma once

#include "platform/Result.h"
#include "platform/dataset/Table.h"

#include <string_view>

namespace platform::dataset::internal {

inline constexpr std::uint32_t kPacketMagic = 0xBDE01996;

// Decodes a binary data packet. `source` names the file in error texts.
Result<Table> readBinaryPacket(std::string_view bytes, std::string_view source);

} // namespace platform::dataset::internal
