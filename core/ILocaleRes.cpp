#include "core/ILocaleRes.h"

namespace core {

ServiceSlot<ILocaleRes>& LocaleRes()
{
    static ServiceSlot<ILocaleRes> slot;
    return slot;
}

std::string programmPhrase(int nummer)
{
    return phraseOf(LocaleRes().get(), nummer);
}

std::string phraseOf(const ILocaleRes* catalogue, int nummer)
{
    return catalogue != nullptr ? std::string(catalogue->LoadString(nummer)) : std::string();
}

} // namespace core
