#pragma once

#include "layout/TOutputInstructionsListe.h"
#include "productdata/TStammabfrageKundenModule.h"
#include "productdata/TSubstanzEintrag.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace documents {

// The substance list: every product entry of the names table of the current delivery (with
// the setting AllDataAreas of every delivery of the current customer) with identifier, name,
// version, delivery status, revision date, release letters, first-issue and maintenance dates
// and change reason, grouped by language. The restricted list prints the product search's
// result instead. Entries of the current delivery link to their documents.
class TSubstanzlisteOutput : public layout::TOutputInstructionsListe {
public:
    enum class TSortierung { sortKennungLand, sortLandBearbeitet, sortLandKennung, sortLandUnnummer };

    // `lieferung`: the current delivery, read by the document's own query.
    TSubstanzlisteOutput(core::IniSettings* settings, const std::filesystem::path& lieferung);

    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void DoInit(layout::IOutput& Sender) override;
    void DoSection(layout::IOutput& Sender) override;
    void DoHeader(layout::IOutput& Sender);
    void DoBody(layout::IOutput& Sender, core::TParagraph& Paragraph);

    TSortierung Sortierung() const { return FSortierung; }
    void SetSortierung(TSortierung value);
    bool VerfuegbarkeitAusgeben() const { return FVerfuegbarkeitAusgeben; }
    void SetVerfuegbarkeitAusgeben(bool value);
    bool AenderungsgrundAusgeben() const { return FAenderungsgrundAusgeben; }
    void SetAenderungsgrundAusgeben(bool value);
    bool Eingeschraenkt() const { return FEingeschraenkt; }
    // True: prints the result of `suche` (the product search's query, borrowed) instead of the
    // whole table; false: the document's own query again.
    void SetEingeschraenkt(bool value, productdata::TStammabfrageKundenModule* suche = nullptr);

    // Also print search-link entries (synonyms).
    bool MitLinks = true;
    std::uint16_t blockzaehler = 0;
    // The query whose result list is printed.
    productdata::TStammabfrageKundenModule* MyStammabfrageKundenModule = nullptr;
    // Why the last gathering failed; empty when it did not.
    const std::string& Fehler() const { return m_fehler; }

private:
    std::string phrase(int nummer) const { return ListenPhrase(nummer); }
    void abfrageartSetzen();
    void sammeln();
    void EintragSuchen();
    const productdata::TSubstanzEintrag* eintrag() const;
    bool alleDatenbereiche() const;
    std::string exportZeile(const productdata::TSubstanzEintrag& e) const;
    int mm() const;

    std::filesystem::path m_lieferung;
    std::unique_ptr<productdata::TStammabfrageKundenModule> m_eigeneAbfrage;
    TSortierung FSortierung = TSortierung::sortLandKennung;
    bool FVerfuegbarkeitAusgeben = false;
    bool FAenderungsgrundAusgeben = false;
    bool FEingeschraenkt = false;
    std::size_t EintragIndex = 0;
    int NameRechtsTab = 0;
    std::string m_fehler;
    // Background brushes of the status letters "I" and "F", added once to each engine.
    const layout::IOutput* m_pinselEngine = nullptr;
    int m_pinselI = 0;
    int m_pinselF = 0;
};

// The three release letters of an entry: S (data sheet), O (operating instructions) and R
// (register) from the catalogue, "-" for each release missing.
std::string FreigabeBuchstaben(const productdata::TSubstanzEintrag& e, std::string_view s,
                               std::string_view o, std::string_view r);

} // namespace documents
