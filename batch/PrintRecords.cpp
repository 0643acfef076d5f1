#include "batch/PrintRecords.h"

#include "layout/IProduktLader.h"

#include <cassert>

namespace batch {

std::string productText(const DocumentRequest& request)
{
    return "product " + request.kennung + " (" + request.locales.front() + ")";
}

core::Result<std::vector<layout::TOutputInstructionsBlatt::Datensatz>>
printRecords(const DocumentRequest& request)
{
    assert(!request.locales.empty() && "a product document has a print locale");
    std::vector<layout::TOutputInstructionsBlatt::Datensatz> records;
    for (const std::string& locale : request.locales) {
        if (records.empty() && request.record != nullptr) {
            records.push_back(request.record);
            continue;
        }
        if (request.loader == nullptr)
            return core::Error{"product " + request.kennung + " (" + locale +
                               "): no delivery is open to read the product from"};
        auto record = request.loader->KundenDatensatzLaden(request.kennung, locale);
        if (!record)
            return core::Error{"product " + request.kennung + " (" + locale +
                               "): " + record.error()};
        records.push_back(std::move(*record));
    }
    return records;
}

core::Result<layout::TOutputInstructionsBlatt::Datensatz>
singleLocaleRecord(const DocumentRequest& request, std::string_view document)
{
    if (request.locales.size() > 1)
        return core::Error{productText(request) + ": the " + std::string(document) +
                           " holds one print locale, not " +
                           std::to_string(request.locales.size())};
    auto records = printRecords(request);
    if (!records)
        return core::Error{records.error()};
    return std::move(records->front());
}

} // namespace batch
