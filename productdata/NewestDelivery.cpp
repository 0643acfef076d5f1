#include "productdata/NewestDelivery.h"

#include "platform/file/AtomicFile.h"
#include "productdata/DeliveryFiles.h"
#include "productdata/TProgrammdatenListe.h"
#include "productdata/TStammdatenKundenModule.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>

namespace productdata {

namespace {

constexpr std::string_view kStandKey = "Stand=";

// How new a delivery is: the date its descriptor states ("Stand=2026-11-02", which sorts as
// text), then the time the descriptor was written.
std::tuple<std::string, std::filesystem::file_time_type> age(const std::filesystem::path& folder)
{
    const std::filesystem::path descriptor = folder / kDeliveryDescriptorFile;
    std::string stand;
    if (const auto content = platform::readWholeFile(descriptor, kMaxDescriptorBytes)) {
        std::istringstream lines(*content);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(kStandKey)) {
                stand = line.substr(kStandKey.size());
                if (!stand.empty() && stand.back() == '\r')
                    stand.pop_back();
                break;
            }
        }
    }
    std::error_code fehler;
    const auto written = std::filesystem::last_write_time(descriptor, fehler);
    return {stand, fehler ? std::filesystem::file_time_type::min() : written};
}

bool holds(const TTaviroDaten& bereich, std::string_view kennung)
{
    TStammdatenKundenModule module;
    module.TabellenSetzen(bereich.Pfad);
    const auto locales = module.LocalesAuflisten(kennung);
    return locales && !locales->empty();
}

} // namespace

const TTaviroDaten* newestDelivery(const TProgrammdatenListe& list, std::string_view kennung)
{
    const TTaviroDaten* newest = nullptr;
    std::tuple<std::string, std::filesystem::file_time_type> newestAge;
    for (const TTaviroDaten* bereich : list.Datenbereiche()) {
        if (!kennung.empty() && !holds(*bereich, kennung))
            continue;
        auto bereichAge = age(bereich->Pfad);
        if (newest == nullptr || bereichAge > newestAge) {
            newest = bereich;
            newestAge = std::move(bereichAge);
        }
    }
    return newest;
}

} // namespace productdata
