#pragma once

// The phrase numbers of the product lists and the points list: the head of every list page, the
// columns several lists print, and each list's title.
namespace documents {

inline constexpr int kPhraseDruckdatum = 722; // "Date of print:"
inline constexpr int kPhraseSeite = 723;      // "Page"
inline constexpr int kPhraseSeiteVon = 1302;  // "%d of %d"
inline constexpr int kPhraseSprache = 1204;   // "Language"
inline constexpr int kPhraseName = 790;       // "Name"
inline constexpr int kPhraseUnNummer = 1272;  // "UN-No."
inline constexpr int kPhrasePunkte = 849;     // "Points"
inline constexpr int kPhraseWgk = 1308;       // "WGK"
inline constexpr int kPhraseHSaetze = 565;    // "Hazard statements"

inline constexpr int kPhraseTitelEntsorgungsliste = 522;      // "Waste disposal list"
inline constexpr int kPhraseTitelGefahrstoffkataster = 571;   // "Dangerous Substances Registry"
inline constexpr int kPhraseTitelLaborliste = 755;            // "Classification List"
inline constexpr int kPhraseTitelSubstanzliste = 1209;        // "Substance List"
inline constexpr int kPhraseTitelTransportliste = 1234;       // "Dangerous goods list"
inline constexpr int kPhraseTitelZollliste = 337;             // "Customs list"
inline constexpr int kPhraseTitelPunkte = 1224;               // "1000 Points Transport"

} // namespace documents
