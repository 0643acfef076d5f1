#pragma once

#include "core/DateHelpers.h"

#include <cstdint>
#include <string>

namespace productdata {

// The zero of the platform's date-time (30 December 1899): what a date column without a value
// reads as.
inline constexpr core::DateTime kNullDate{
    std::chrono::local_days{std::chrono::year{1899} / std::chrono::December / 30}};

// One name of a product in one locale: a row of the names table.
struct TKundenName {
    std::string Stoffname;
    std::string Link; // empty, "=" + the id whose data the name shows, or a search link
    std::int32_t Stufe = 0;
    std::string Art;
    std::int32_t Versionsnr = 0;
    std::int32_t VersionsnrMinor = 0;
    std::int32_t VersionsnrRevision = 0;
    std::string ErsetztVersion;
    core::DateTime Erstellt = kNullDate;
    core::DateTime Bearbeitet = kNullDate; // decides the version format
    core::DateTime GueltigBis = kNullDate;
    core::DateTime ErsetztBearbeitet = kNullDate;
    core::DateTime Erstversand = kNullDate;
    core::DateTime Erstabrechnung = kNullDate;
    std::string Ufi;
};

} // namespace productdata
