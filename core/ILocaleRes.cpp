#include "core/ILocaleRes.h"

namespace core {

ServiceSlot<ILocaleRes>& LocaleRes()
{
    static ServiceSlot<ILocaleRes> slot;
    return slot;
}

} // namespace core
