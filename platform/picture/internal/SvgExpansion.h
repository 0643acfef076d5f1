#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <string_view>

namespace platform::internal {

// An SVG drawn as a QR code or a sign has a few thousand elements; one that grows beyond this
// through <use> is built to exhaust the renderer (nested <use> elements multiply: ten levels of
// ten references each make ten billion).
inline constexpr std::uint64_t kMaxSvgElements = 100'000;

// Counts the elements an SVG draws with every <use> replaced by what it refers to, before the
// renderer sees the bytes. Refuses one that expands beyond kMaxSvgElements or whose <use>
// refers back to itself, and one that is no well-formed XML (parseSvg).
Status checkSvgExpansion(std::string_view bytes, std::string_view name);

} // namespace platform::internal
