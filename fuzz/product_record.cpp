// Feeds bytes to the product-record reader as the names, markings, exposure-scenario and
// contributing-scenario tables of a delivery (in that order, each a data packet in either form,
// separated by a line "====TABLE===="; a table left out is the sample delivery's), beside a
// master table of a few sample products; every product and locale the names table holds is read
// into a record.
#include "platform/dataset/TableFile.h"
#include "productdata/TKundenDatensatzCDS.h"
#include "productdata/TStammdatenKundenModule.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include <unistd.h>

namespace {

namespace dataset = platform::dataset;
using productdata::TStammdatenKundenModule;
using Tabelle = TStammdatenKundenModule::Tabelle;

constexpr std::string_view kSeparator = "\n====TABLE====\n";
constexpr Tabelle kFuzzed[] = {Tabelle::Namen, Tabelle::Kennzeichnungen, Tabelle::Expo,
                               Tabelle::Contrib};
// Records read per input at most, so that a large names table does not bound the runs.
constexpr std::size_t kMaxRecords = 24;
// Master rows kept of the sample: enough products for the seeds, few enough to read quickly.
constexpr std::size_t kMasterRows = 24;

const std::filesystem::path kSample =
    std::filesystem::path(TAVIRO_SOURCE_DIR) / "resources/sample-data/Nordhalde/Lieferung-2026-11";

// The folder of the tables, with the sample's tables in binary form (the master table cut to its
// first rows), removed when the fuzzer exits.
struct DeliveryFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("fuzz-product-" + std::to_string(::getpid()));
    std::string samples[std::size(kFuzzed)];

    DeliveryFolder()
    {
        std::filesystem::create_directories(path);
        for (const Tabelle tabelle : {Tabelle::Stamm, Tabelle::Namen, Tabelle::Kennzeichnungen,
                                      Tabelle::Expo, Tabelle::Contrib}) {
            const std::string name(TStammdatenKundenModule::Dateiname(tabelle));
            std::filesystem::path xml = kSample / name;
            xml.replace_extension(".xml");
            platform::Result<dataset::Table> table = dataset::readTable(xml);
            if (!table)
                continue; // the reader then reports the missing file
            if (tabelle == Tabelle::Stamm) {
                dataset::Table cut(table->fields());
                cut.params() = table->params();
                for (std::size_t r = 0; r < table->rows().size() && r < kMasterRows; ++r)
                    cut.addLoadedRow(table->rows()[r].values);
                table = std::move(cut);
            }
            table->setFormat({dataset::PacketForm::Binary, true});
            const platform::Result<std::string> written = dataset::serializeTable(*table);
            const std::string bytes = written ? *written : std::string();
            std::ofstream(path / name, std::ios::binary) << bytes;
            for (std::size_t i = 0; i < std::size(kFuzzed); ++i) {
                if (kFuzzed[i] == tabelle)
                    samples[i] = bytes;
            }
        }
    }
    ~DeliveryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const DeliveryFolder kFolder;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t i = 0; i < std::size(kFuzzed); ++i) {
        const std::size_t end = input.find(kSeparator);
        const std::string_view part = input.substr(0, end);
        const bool given = !input.empty() || end != std::string_view::npos;
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + kSeparator.size());
        std::ofstream(kFolder.path / TStammdatenKundenModule::Dateiname(kFuzzed[i]),
                      std::ios::binary | std::ios::trunc)
            << (given ? part : std::string_view(kFolder.samples[i]));
    }

    TStammdatenKundenModule module;
    module.TabellenSetzen(kFolder.path);
    if (!module.TabellenAktivieren(true))
        return 0;
    const dataset::Table& namen = module.table(Tabelle::Namen);
    const auto kennung = namen.findField("Kennung");
    const auto locale = namen.findField("IsoLocale");
    const auto link = namen.findField("Link");
    if (!kennung || !locale)
        return 0;
    std::set<std::tuple<std::string, std::string, std::string>> read;
    for (const dataset::Row& row : namen.rows()) {
        if (read.size() >= kMaxRecords)
            break;
        auto key = std::make_tuple(dataset::toText(row.values[*kennung]),
                                   dataset::toText(row.values[*locale]),
                                   link ? dataset::toText(row.values[*link]) : std::string());
        if (!read.insert(key).second)
            continue;
        productdata::TKundenDatensatzCDS record;
        (void)record.LiesKundendaten(&module, std::get<0>(key), std::get<1>(key), std::get<2>(key));
    }
    return 0;
}
