#pragma once

#include <cstdint>
#include <string>

namespace core {

// Number of the paragraph a document generator is asked for; the layout engine
// counts up from 0 and a generator answers -1 when the document has ended.
using TParagraph = std::int32_t;
inline constexpr TParagraph kKeinParagraph = -1;

// Kinds of output document, in their stored order.
enum class TAusgabeArt : std::uint8_t {
    aaSdb,
    aaBa,
    aaSichInfo,
    aaEtikett,
    aaEinst,
    aaDetVoKennz,
    aaDetVoMed,
    aaDetVoVerz,
    aaSonstige,
};

// What belongs to each kind of output document: the release field the product
// search restricts its hits by (empty: none) and the phrase under which batch
// printing offers the kind (-1: not offered).
struct OutputKindInfo {
    TAusgabeArt art;
    const char* freigabeFeld;
    int stapelPhrase;
};
const OutputKindInfo& ausgabeArtInfo(TAusgabeArt art);

// Orders of product lists.
enum class TSortierung : std::uint8_t {
    sortKennungLand,
    sortLandBearbeitet,
    sortLandKennung,
    sortLandUnnummer,
};

// A number that may be missing.
struct TZahl {
    double zahl = 0.0;
    bool gueltig = false;
};

// Program-wide values of the current data area and of start-up. Set by the data
// areas, the settings object and the front ends; read anywhere on the UI thread.
struct ProgrammWerte {
    std::string AktuellerKunde;
    std::string AktuelleLieferung;
    std::string AktuellerLieferungspfad;  // ends with "/"
    std::string AktuellerAnschriftKurzname;
    // The display name of that address: the company documents name as their issuer.
    std::string AktuellerAnschriftName;
    int StartSchritt = 0;
    std::string FehlerZusatztext;
    int VersionMajor = 0;
    int VersionMinor = 0;
    int VersionRelease = 0;
    int VersionBuild = 0;
};
ProgrammWerte& programmWerte();

// Clears the program-wide strings, as at program end.
void programmWerteLeeren();

} // namespace core
