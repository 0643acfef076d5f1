#pragma once

#include "core/Result.h"
#include "documents/points/TPunkteRecord.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace productdata {
class TKundenDatensatzCDS;
class TStammdatenKundenModule;
} // namespace productdata

namespace documents {

// A "1000 points" calculation: the rows of products with their quantities, the regime (ADR
// or RID) and the sums of both regimes. Products are looked up in one delivery and read into
// a product record the calculation owns, so no record of its callers is touched.
class TPunkte {
public:
    // `module` holds the product tables records are read from (borrowed; null: the record's
    // default); `lieferungspfad` is the folder searched for typed ids and names (empty: the
    // settings' current delivery).
    TPunkte(productdata::TStammdatenKundenModule* module, std::filesystem::path lieferungspfad);
    ~TPunkte();
    TPunkte(const TPunkte&) = delete;
    TPunkte& operator=(const TPunkte&) = delete;

    bool ADR() const { return m_adr; }
    // Stores the regime and its texts: the regulation in force ("ADR 2025" or "RID 2025") and
    // the rule the calculation follows ("ADR 2025, 1.1.3.6").
    void SetADR(bool value);
    const std::string& Vorschrift() const { return m_vorschrift; }
    const std::string& Berechnungsart() const { return m_berechnungsart; }

    // The exact sums of the rows as last computed by SummenAktualisieren.
    MicroPoints SummeADR = 0;
    MicroPoints SummeRID = 0;
    MicroPoints Summe() const { return m_adr ? SummeADR : SummeRID; }

    // The rows in the order they were added.
    std::vector<TPunkteRecord> PunkteListe;

    // The index of the first row of that product id (letters in any case), or -1.
    int Vorhanden(std::string_view AKennung) const;
    // Recomputes both sums over the rows that can be exempted. A row whose points do not fit,
    // or that would carry a sum beyond what the calculation keeps, is left out of the sums and
    // the first such row is named in the error.
    core::Status SummenAktualisieren();

    // Sets a row's quantity and recomputes the sums. A negative quantity, one that is no
    // number, and one whose points would not fit are refused with the reason; the row keeps
    // its quantity then.
    core::Status MengeSetzen(std::size_t AZeile, double AMenge);

    // A row for a product (quantity 0), read in locale `ALand` by id and link, named by the
    // product's main name (`AName` only when the record has none) and with its UN number,
    // transport categories, factor fields and the unit its quantity is measured in; not added
    // to the list. Nothing when the product cannot be read.
    std::optional<TPunkteRecord> Substanzdaten(const std::string& ALink,
                                               const std::string& AKennung,
                                               const std::string& ALand,
                                               const std::string& AName);
    // The row of the first product, in the search's name order, whose id (SubstanzZuLink) or
    // name (SubstanzZuName) contains the text; nothing for an empty text or no match.
    std::optional<TPunkteRecord> SubstanzZuLink(std::string_view AText);
    std::optional<TPunkteRecord> SubstanzZuName(std::string_view AText);

private:
    std::optional<TPunkteRecord> ersteSubstanz(bool nachKennung, std::string_view text);

    bool m_adr = true;
    std::string m_vorschrift;
    std::string m_berechnungsart;
    productdata::TStammdatenKundenModule* m_module;
    std::filesystem::path m_lieferungspfad;
    std::unique_ptr<productdata::TKundenDatensatzCDS> m_datensatz;
};

} // namespace documents
