#include "core/ILocaleRes.h"

namespace core {

ServiceSlot<ILocaleRes>& LocaleRes()
{
    static ServiceSlot<ILocaleRes> slot;
    return slot;
}

std::string programmPhrase(int nummer)
{
    const ILocaleRes* res = LocaleRes().get();
    return res ? std::string(res->LoadString(nummer)) : std::string();
}

} // namespace core
