#pragma once

#include "platform/Result.h"

namespace core {

// The result types live in the bottom layer; core and the layers above name them as core's own.
using platform::Error;
using platform::Result;
using platform::Status;

} // namespace core
