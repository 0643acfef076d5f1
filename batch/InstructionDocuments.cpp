#include "batch/InstructionDocuments.h"

#include "documents/instructions/TBaOutput.h"
#include "documents/instructions/TSichInfoOutput.h"
#include "layout/IProduktLader.h"

#include <cassert>

namespace batch {

namespace {

std::string productText(const DocumentRequest& request)
{
    return "product " + request.kennung + " (" + request.locales.front() + ")";
}

// The record of the first locale; these documents print one language.
core::Result<layout::TOutputInstructionsBlatt::Datensatz> record(const DocumentRequest& request,
                                                                std::string_view document)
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

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeBaDocument(const DocumentRequest& request)
{
    auto daten = record(request, "operating instructions");
    if (!daten)
        return core::Error{daten.error()};
    auto ba = std::make_unique<documents::TBaOutput>(request.settings);
    ba->SetDatenAnschrift(std::move(*daten), request.anschrift);
    if (auto status = ba->SetGeltungsbereich(request.scope); !status)
        return core::Error{productText(request) + ": " + status.error()};
    return std::unique_ptr<layout::TOutputInstructions>(std::move(ba));
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSiDocument(const DocumentRequest& request)
{
    auto daten = record(request, "safety information sheet");
    if (!daten)
        return core::Error{daten.error()};
    auto si = std::make_unique<documents::TSichInfoOutput>(request.settings);
    si->SetDatenAnschrift(std::move(*daten), request.anschrift);
    return std::unique_ptr<layout::TOutputInstructions>(std::move(si));
}

} // namespace batch
