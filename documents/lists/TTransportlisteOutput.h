#pragma once

#include "documents/lists/NameList.h"

namespace documents {

// The dangerous goods list: per product name and locale the UN number and designation, the
// ADR points factor and the class codes of the four transport modes, with packing groups
// (setting PgTL) and limited quantities, special provisions and tunnel codes (OtherTL).
class TTransportlisteOutput : public NameList {
public:
    enum class TSortierung { sortLandKennung, sortLandUnnummer };

    // The order comes from the setting UnOrderTL.
    TTransportlisteOutput(core::IniSettings* settings, const std::filesystem::path& lieferung);

    TSortierung Sortierung() const { return FSortierung; }
    void SetSortierung(TSortierung value);

protected:
    std::string namensIndex() const override;
    bool seiteMitDoppelpunkt() const override { return false; }
    void spaltenkoepfe(layout::TOutput& out) override;
    std::vector<std::string> exportTitel() const override;
    std::vector<std::vector<std::string>> eintragDrucken(layout::TOutput& out, int y0) override;

private:
    struct Zusatz {
        const char* praefix;
        const char* feld;
        bool sonstige; // shown with OtherTL, else with PgTL
    };
    int modusSpalte(layout::TOutput& out, int y0, int links, int rechts, const char* klassenFeld,
                    std::initializer_list<Zusatz> zusaetze, bool pg, bool sonstige);

    TSortierung FSortierung = TSortierung::sortLandKennung;
};

} // namespace documents
