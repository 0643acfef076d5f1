#pragma once

#include "productdata/TStammdatenKundenModule.h"
#include "platform/dataset/Table.h"

#include <string>
#include <variant>
#include <vector>

namespace sds::test {

// A product and print locale of a sample delivery.
struct SampleSheet {
    std::string kennung;
    std::string locale;
};

// Every product and locale of the master table of the module's delivery, in the table's order.
inline std::vector<SampleSheet> sampleSheets(productdata::TStammdatenKundenModule& module)
{
    std::vector<SampleSheet> sheets;
    if (!module.TabellenAktivieren(true))
        return sheets;
    const auto& stamm = module.table(productdata::TStammdatenKundenModule::Tabelle::Stamm);
    const auto kennung = stamm.findField("Kennung");
    const auto locale = stamm.findField("IsoLocale");
    if (!kennung || !locale)
        return sheets;
    for (const auto& zeile : stamm.rows()) {
        const platform::dataset::Value kennungWert = zeile.values[*kennung];
        const platform::dataset::Value localeWert = zeile.values[*locale];
        const auto* k = std::get_if<std::string>(&kennungWert);
        const auto* l = std::get_if<std::string>(&localeWert);
        if (k && l)
            sheets.push_back({*k, *l});
    }
    return sheets;
}

} // namespace sds::test
