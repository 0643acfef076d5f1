#pragma once

#include "documents/lists/NameList.h"

#include <cstdint>

namespace documents {

// The waste disposal list: per product name and locale the waste key numbers, their
// designations and the disposal recommendations for the product and for its package.
class TEntsorgungslisteOutput : public NameList {
public:
    TEntsorgungslisteOutput(core::IniSettings* settings, const std::filesystem::path& lieferung);

    std::uint16_t blockzaehler = 0;

protected:
    void spaltenkoepfe(layout::IOutput& out) override;
    std::vector<std::string> exportTitel() const override;
    std::vector<std::vector<std::string>> eintragDrucken(layout::IOutput& out, int y0) override;

private:
    int block(layout::IOutput& out, int y0, int links, int rechts, const std::string& schluessel,
              const std::string& bezeichnung, const std::string& empfehlung);
};

} // namespace documents
