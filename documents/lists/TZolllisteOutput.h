#pragma once

#include "documents/lists/NameList.h"

#include <cstdint>

namespace documents {

// The customs list: per product name and locale the customs tariff number and the EU and
// Swiss VOC contents (each printed only when its value is 0 or more, always exported).
class TZolllisteOutput : public NameList {
public:
    TZolllisteOutput(core::IniSettings* settings, const std::filesystem::path& lieferung);

    std::uint16_t blockzaehler = 0;

protected:
    int beschriftungTab(const layout::TabPositionen& tabs) const override;
    bool seiteMitDoppelpunkt() const override { return false; }
    void spaltenkoepfe(layout::IOutput& out) override;
    std::vector<std::string> exportTitel() const override;
    std::vector<std::vector<std::string>> eintragDrucken(layout::IOutput& out, int y0) override;
};

} // namespace documents
