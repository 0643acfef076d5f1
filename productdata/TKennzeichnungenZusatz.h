#pragma once

#include "core/Result.h"
#include "productdata/TKennzeichnungen.h"

#include <filesystem>

namespace productdata {

// A supplementary marking index from the delivery's "GK.csv": one tab-separated line per
// product (product id, data id, two unused fields, the hazard statement text). Each product has
// one entry under the locale key "*" holding only HSaetze.
class TKennzeichnungenZusatz : public TKennzeichnungen {
public:
    static constexpr std::string_view kDatei = "GK.csv";
    static constexpr std::string_view kAllCountries = "*";

    // Reads "GK.csv" in `deliveryPath`; without the file the index is empty. An unreadable
    // file, or a product id given twice, fails naming the file and the line. Empty lines are
    // passed over; the text may be UTF-8 or Windows-1252.
    static core::Result<TKennzeichnungenZusatz> Einlesen(const std::filesystem::path& deliveryPath);
};

} // namespace productdata
