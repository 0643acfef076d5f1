#include "sds/TSdbFactory.h"

#include "sds/SdbTyp.h"

namespace sds {

core::Result<SdbClass> TSdbFactory::InstructionClass(char sdbTyp)
{
    for (const SdbClassInfo& info : sdbClasses()) {
        if (info.sdbTyp == sdbTyp)
            return info.sheetClass;
    }
    return core::Error{unknownSdbTypText(sdbTyp)};
}

} // namespace sds
