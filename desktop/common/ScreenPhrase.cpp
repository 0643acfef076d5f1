#include "desktop/common/ScreenPhrase.h"

#include "core/ILocaleRes.h"
#include "desktop/common/QtText.h"

namespace desktop {

QString screenPhrase(int number)
{
    return qs(screenPhraseUtf8(number));
}

std::string screenPhraseUtf8(int number)
{
    const core::ILocaleRes* catalogue = core::LocaleRes().get();
    return catalogue ? std::string(catalogue->LoadString(number)) : std::string();
}

QString screenPhrase(int number, const char* replacement)
{
    if (core::LocaleRes())
        return qs(core::LocaleRes()->LoadString(number));
    return QString::fromUtf8(replacement);
}

} // namespace desktop
