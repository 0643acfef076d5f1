#pragma once

#include "core/Result.h"

#include <initializer_list>
#include <string_view>

namespace core {

// Addresses that come from a delivery, a document or a command may name only the schemes the
// caller allows: anything else (file:, javascript:, a program path) would let outside data
// start programs or read local files. Web schemes need a host ("//"). Succeeds for an allowed
// address, otherwise says why it is refused.
Status adresseMitSchema(std::string_view url, std::initializer_list<std::string_view> schemes);

} // namespace core
