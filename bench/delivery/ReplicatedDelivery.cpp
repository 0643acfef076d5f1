#include "bench/delivery/ReplicatedDelivery.h"

#include "platform/dataset/TableFile.h"
#include "productdata/DeliveryTables.h"
#include "productdata/Suchlink.h"

#include <cstdio>
#include <optional>

namespace bench {

namespace {

namespace dataset = platform::dataset;

// Links name another product by its id; "=ID" prints that product's data under the row's own id.
std::string replicaLink(std::string_view link, int copy)
{
    if (link.empty())
        return std::string(link);
    if (const auto linked = productdata::linkedDataId(link))
        return "=" + replicaId(*linked, copy);
    return replicaId(link, copy);
}

// Rewrites the text in `column` of `values` with `rewrite`, leaving NULL as it is.
template <class Rewrite>
void rewriteText(std::vector<dataset::Value>& values, std::optional<std::size_t> column,
                 Rewrite rewrite)
{
    if (!column)
        return;
    if (const auto* text = std::get_if<std::string>(&values[*column]))
        values[*column] = rewrite(*text);
}

core::Status replicateTable(const std::filesystem::path& from, const std::filesystem::path& to,
                            int copies)
{
    core::Result<dataset::Table> source = dataset::readTable(from);
    if (!source)
        return core::Error{source.error()};
    dataset::Table copy(source->fields());
    copy.params() = source->params();
    copy.setFormat(dataset::PacketFormat{dataset::PacketForm::Binary, true});
    const std::optional<std::size_t> id = source->findField("Kennung");
    const std::optional<std::size_t> link = source->findField("Link");
    if (!id)
        return core::Error{from.string() + ": column Kennung is missing"};
    copy.reserveRows(source->rows().size() * static_cast<std::size_t>(copies));
    for (int c = 1; c <= copies; ++c) {
        for (const dataset::Row& row : source->rows()) {
            std::vector<dataset::Value> values = row.values.unpacked();
            rewriteText(values, id, [c](const std::string& text) { return replicaId(text, c); });
            rewriteText(values, link,
                        [c](const std::string& text) { return replicaLink(text, c); });
            copy.addLoadedRow(std::move(values));
        }
    }
    return dataset::writeTable(copy, to);
}

} // namespace

std::string replicaId(std::string_view id, int copy)
{
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-R%04d", copy);
    return std::string(id) + suffix;
}

core::Status writeReplicatedDelivery(const std::filesystem::path& source,
                                     const std::filesystem::path& target, int copies)
{
    std::error_code error;
    std::filesystem::create_directories(target, error);
    if (error)
        return core::Error{target.string() + ": " + error.message()};
    for (const auto& entry : std::filesystem::directory_iterator(source, error)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        const productdata::DeliveryTable* table = productdata::findDeliveryTable(name);
        // The address table names the supplier, not products: it is copied like the local tables.
        if (table != nullptr && name != "Bereich.cds") {
            if (core::Status status = replicateTable(entry.path(), target / name, copies); !status)
                return status;
        } else if (!std::filesystem::copy_file(entry.path(), target / name,
                                               std::filesystem::copy_options::overwrite_existing,
                                               error)) {
            return core::Error{entry.path().string() + ": " + error.message()};
        }
    }
    if (error)
        return core::Error{source.string() + ": " + error.message()};
    return core::Status::success();
}

} // namespace bench
