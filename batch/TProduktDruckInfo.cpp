#include "batch/TProduktDruckInfo.h"

#include "batch/DocumentCatalogue.h"
#include "platform/dataset/Value.h"
#include "productdata/Suchlink.h"
#include "productdata/TStammdatenKundenModule.h"

#include <optional>
#include <set>
#include <utility>

namespace batch {

namespace {

constexpr char kFreigegeben = 'J';

} // namespace

std::string TProduktDruckInfo::AnzeigeString(const std::string& AKennung, const std::string& ALand)
{
    return ALand + ": " + AKennung;
}

bool TProduktDruckInfo::Freigegeben(int art) const
{
    return art >= 0 && static_cast<std::size_t>(art) < Freigabe.size() &&
           Freigabe[static_cast<std::size_t>(art)] == kFreigegeben;
}

core::Result<std::vector<TProduktDruckInfo>>
ReadProducts(productdata::TStammdatenKundenModule& module)
{
    using Tabelle = productdata::TStammdatenKundenModule::Tabelle;
    if (auto status = module.TabelleOeffnen(Tabelle::Namen); !status)
        return core::Error{status.error()};
    const platform::dataset::Table& namen = module.table(Tabelle::Namen);
    const auto spalte = [&](std::string_view field) { return namen.findField(field); };
    const auto text = [](const platform::dataset::Row& row, std::optional<std::size_t> column) {
        return column ? platform::dataset::toText(row.values[*column]) : std::string();
    };
    const auto kennung = spalte("Kennung");
    const auto locale = spalte("IsoLocale");
    const auto name = spalte("Name");
    const auto link = spalte("Link");

    std::vector<TProduktDruckInfo> products;
    std::set<std::pair<std::string, std::string>> gesehen;
    for (const platform::dataset::Row& row : namen.rows()) {
        if (!row.visible())
            continue;
        TProduktDruckInfo info{text(row, name), text(row, kennung), text(row, locale),
                               text(row, link), {}};
        if (info.Kennung.empty() || productdata::istSuchlink(info.Link) ||
            !gesehen.emplace(info.Kennung, info.Locale).second)
            continue;
        for (const DocumentKind* art : batchPrintingKinds()) {
            bool frei = true;
            for (ReleaseFlag flag : art->release) {
                const std::string_view field = releaseColumn(flag);
                if (!field.empty() && text(row, spalte(field)) != std::string(1, kFreigegeben))
                    frei = false;
            }
            info.Freigabe += frei ? kFreigegeben : 'N';
        }
        products.push_back(std::move(info));
    }
    return products;
}

} // namespace batch
