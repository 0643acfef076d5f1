#pragma once

#include "core/ILocaleRes.h"
#include "core/TAusgabeDaten.h"

#include <memory>
#include <string>

namespace core {

// The program's cache of print-locale catalogues: documents in the same print
// language share one catalogue, which goes when the last of them lets it go.
TAusgabeDaten<ILocaleRes>& AusgabeLocales();

// Switches `locale` to the catalogue of `newLocale`: releases the one it holds in
// the cache, then takes the cached catalogue of the new locale or creates and
// caches one. Several documents in one language thus share one catalogue.
// Safe on the workers of a batch run, as is DruckLocaleFreigeben.
void DruckLocaleSetzen(std::shared_ptr<ILocaleRes>& locale, const std::string& newLocale);

// Gives the document's use of `locale` back to the cache and lets it go.
void DruckLocaleFreigeben(std::shared_ptr<ILocaleRes>& locale);

} // namespace core
