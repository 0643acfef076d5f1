#include "core/AusgabeLocales.h"

#include "core/TLocaleRes.h"

#include <cassert>
#include <mutex>

namespace core {

TAusgabeDaten<ILocaleRes>& AusgabeLocales()
{
    static TAusgabeDaten<ILocaleRes> cache;
    return cache;
}

namespace {

std::mutex& cacheLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

void DruckLocaleFreigeben(std::shared_ptr<ILocaleRes>& locale)
{
    const std::lock_guard lock(cacheLock());
    if (locale)
        AusgabeLocales().Unget({}, locale->GetLocale());
    locale.reset();
}

void DruckLocaleSetzen(std::shared_ptr<ILocaleRes>& locale, const std::string& newLocale)
{
    const std::lock_guard lock(cacheLock());
    TAusgabeDaten<ILocaleRes>& cache = AusgabeLocales();
    if (locale)
        cache.Unget({}, locale->GetLocale());
    locale = cache.Get({}, newLocale);
    if (locale)
        return;
    auto neu = std::make_shared<TLocaleRes>();
    neu->SetLocale(newLocale);
    locale = neu;
    [[maybe_unused]] const Status added = cache.Add({}, newLocale, std::move(neu));
    assert(added.ok() && "Get found no entry under the key just now");
}

} // namespace core
