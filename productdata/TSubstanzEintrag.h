#pragma once

#include "core/DateHelpers.h"

#include <optional>
#include <string>

namespace productdata {

// One product of a search result, copied out of the names table so that it outlives the query
// and can be collected over several data areas.
struct TSubstanzEintrag {
    std::string DatenbereichName; // the data area the row came from
    std::string Kennung;
    std::string ReferenzKennung;
    std::string Link;
    std::string Land; // the row's IsoLocale
    std::string Name;
    bool FreiSdb = false; // release fields: true for "J"
    bool FreiBa = false;
    bool FreiEtikett = false;
    bool FreiGk = false;
    bool FreiDetVO = false;
    std::optional<core::DateTime> Erstellt; // empty when the row has no date
    std::optional<core::DateTime> Bearbeitet;
    std::optional<core::DateTime> GueltigBis;
    std::string Version;
    std::string CasNummer;       // empty in the list kinds
    std::string UnNummer;        // empty in the list kinds
    std::string Aenderungsgrund; // empty in the search kinds
    std::string Lieferstatus;    // one character or empty

    // A search link names the products to search for instead of this one; a link starting with
    // "=" points at another product's data and is no search link.
    bool IstSuchlink() const;
};

} // namespace productdata
