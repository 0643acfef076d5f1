/*
 * Holds the slot for the screen language's catalogue and reads phrases through it, giving empty
 * text when no catalogue is set.
 */
#include "core/ILocaleRes.h"

namespace core {

ServiceSlot<ILocaleRes>& LocaleRes()
{
    static ServiceSlot<ILocaleRes> slot;
    return slot;
}

std::string programmPhrase(int number)
{
    return phraseOf(LocaleRes().get(), number);
}

std::string phraseOf(const ILocaleRes* catalogue, int number)
{
    // LoadString's PhraseRangeError for a bad number passes through to the caller.
    return catalogue != nullptr ? std::string(catalogue->LoadString(number)) : std::string();
}

} // namespace core
