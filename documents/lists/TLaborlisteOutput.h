#pragma once

#include "documents/lists/NameList.h"
#include "productdata/TKennzeichnungen.h"

#include <cstdint>
#include <optional>

namespace documents {

// The labelling list for laboratories: per product name and locale the marking data of the
// short marking index in one of three variants (Zusatzfelder, setting InfoCL): 3 environmental
// information (hazard text, flash point, pH, water hazard class), 4 occupational information
// (statements and the child-resistant and tactile marks), 5 the classification, exported one
// line per part.
class TLaborlisteOutput : public NameList {
public:
    TLaborlisteOutput(core::IniSettings* settings, const std::filesystem::path& lieferung);

    int Zusatzfelder = 4;
    std::uint16_t blockzaehler = 0;

protected:
    void spaltenkoepfe(layout::IOutput& out) override;
    std::vector<std::string> exportTitel() const override;
    std::vector<std::vector<std::string>> eintragDrucken(layout::IOutput& out, int y0) override;
    std::string linkKennung() const override { return Kennung; }

private:
    const productdata::TKennzeichnungen* kennzeichnungen();

    std::filesystem::path m_lieferung;
    std::optional<productdata::TKennzeichnungen> MyKennzeichnungen;
    bool m_gelesen = false;
};

// The parts of a classification as the export lines hold them: trimmed, a final full stop
// removed, split at a semicolon followed by two blanks (at most 999 parts); none when empty.
std::vector<std::string> EinstufungsTeile(std::string_view einstufungen);

} // namespace documents
