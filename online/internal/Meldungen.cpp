#include "online/internal/Meldungen.h"

#include "core/ILocaleRes.h"
#include "core/PhraseFill.h"
#include "core/TLocaleRes.h"

namespace online::internal {

std::string meldung(Phrase phrase, std::initializer_list<std::string_view> werte)
{
    static const core::TLocaleRes kDeutsch; // column 0 until a locale is set
    const core::ILocaleRes* sprache = core::LocaleRes().get();
    return core::phraseFill((sprache ? sprache : &kDeutsch)->LoadString(phrase), werte);
}

} // namespace online::internal
