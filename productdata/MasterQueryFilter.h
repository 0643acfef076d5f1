#pragma once

#include "core/Result.h"
#include "productdata/TStammabfrageArt.h"

#include <string>
#include <string_view>

namespace productdata {

// What narrows a product search; the fields of TStammabfrageKundenModule of the same names.
struct MasterQuerySettings {
    TStammabfrageArt Abfrageart = TStammabfrageArt::aaName;
    std::string SuchBegriff;
    std::string SuchLocale;       // part of a locale code the rows must contain; empty: any
    int SuchMaxStufe = 0;         // highest level shown; 9 or more: no limit
    std::string SuchFreigabeFeld; // release field that must hold "J"; empty: none
};

// The dataset filter of a search over the names table, conditions joined by " and ": level,
// locale, release field, then the term by kind. The list kinds give no filter. Every outside
// text enters quoted, and where a term is meant literally its % and _ are escaped. Fails for a
// release field that is none of the names table's release fields.
core::Result<std::string> MasterQueryFilter(const MasterQuerySettings& settings);

} // namespace productdata
