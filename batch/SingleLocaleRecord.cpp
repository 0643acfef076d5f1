#include "batch/SingleLocaleRecord.h"

#include "layout/IProduktLader.h"

#include <cassert>

namespace batch {

std::string productText(const DocumentRequest& request)
{
    return "product " + request.kennung + " (" + request.locales.front() + ")";
}

core::Result<layout::TOutputInstructionsBlatt::Datensatz>
singleLocaleRecord(const DocumentRequest& request, std::string_view document)
{
    assert(request.lader != nullptr && "a document is made from a product loader");
    assert(!request.locales.empty() && "a document has a print locale");
    if (request.locales.size() > 1)
        return core::Error{productText(request) + ": the " + std::string(document) +
                           " holds one print locale, not " +
                           std::to_string(request.locales.size())};
    auto loaded = request.lader->KundenDatensatzLaden(request.kennung, request.locales.front());
    if (!loaded)
        return core::Error{productText(request) + ": " + loaded.error()};
    return std::move(*loaded);
}

} // namespace batch
