#pragma once

#include "productdata/IXmlDatensatz.h"
#include "productdata/TKundenDatensatz.h"

#include <cstdint>
#include <string>

namespace productdata {

// A product record read from the five product tables of a delivery.
class TKundenDatensatzCDS : public TKundenDatensatz {
public:
    using TKundenDatensatz::TKundenDatensatz;

    // Fills the record with product AKennung in locale ALand from AStammdatenModule (or, when
    // that is null, from StammdatenKundenModule). ALink is the Link of the chosen name row: empty
    // (the product's own data), "=" + another id (the names of AKennung, the data of the other
    // product) or a search link (names and data of the linked product, which becomes Kennung).
    // Returns an empty text when the read succeeded, else the reasons in the order they arose:
    // a table that cannot be opened, a missing column, a value of the wrong kind, a product
    // without a master row, marking rows of an unknown class. The read appends to the lists of
    // the record; empty a reused record with Leeren first. OnLoad is called only on success.
    std::string LiesKundendaten(TStammdatenKundenModule* AStammdatenModule,
                                const std::string& AKennung, const std::string& ALand,
                                const std::string& ALink);

    // Writes the record into the five tables of AStammdatenModule (or StammdatenKundenModule)
    // in memory: one master row, a names row per name, a markings row per GHS pictogram and
    // statement, and the exposure and contributing scenarios. With Loeschen, every row of the
    // record's Kennung is deleted first, in all locales. Returns an empty text on success, else
    // the error; rows posted before the error stay. Without a module nothing is written.
    std::string SchreibeKundendaten(TStammdatenKundenModule* AStammdatenModule, bool Loeschen);

    // Adds a synonym or search-link row (Link = AArt) for the record to the names table; AArt
    // starting with "=" makes a synonym (level 2), anything else a search link (level 6).
    std::string SchreibeLink(TStammdatenKundenModule* AStammdatenModule, const std::string& AArt,
                             const std::string& AKennung, const std::string& AUfi,
                             const std::string& AGtin, const std::string& AName,
                             const std::string& AFreiSDB, const std::string& AFreiBA,
                             const std::string& AFreiGK, const std::string& AFreiEtikett,
                             const std::string& AErsetztVersion, std::int32_t AVersionsnr,
                             std::int32_t AVersionsnrMinor, std::int32_t AVersionsnrRevision);

    // Takes the REACH number, the sheet's format, title and subtitle, its validity and the water
    // hazard class from an XML data set.
    void UebertragenAusXml(const IXmlDatensatz& ADatensatz);
    // A link data set carries nothing the record keeps.
    void UebertragenLinkAusXml(const IXmlDatensatz& ADatensatz);
};

} // namespace productdata
