#pragma once

#include "core/Result.h"
#include "sds/SdbClass.h"

namespace sds {

// Chooses the sheet class of a product record by its format code SdbTyp.
class TSdbFactory {
public:
    TSdbFactory() = delete;

    // The class of the format code; codes are case-sensitive. An empty code
    // ('\0') or one that names no format is an error, and no sheet may be
    // made for it.
    static core::Result<SdbClass> InstructionClass(char sdbTyp);
};

} // namespace sds
