#include "batch/InstructionDocuments.h"

#include "batch/PrintRecords.h"
#include "documents/instructions/TBaOutput.h"
#include "documents/instructions/TSichInfoOutput.h"

namespace batch {

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeBaDocument(const DocumentRequest& request)
{
    auto data = singleLocaleRecord(request, "operating instructions");
    if (!data)
        return core::Error{data.error()};
    auto ba = std::make_unique<documents::TBaOutput>(request.settings);
    ba->SetDatenAnschrift(std::move(*data), request.address);
    if (auto status = ba->SetGeltungsbereich(request.scope); !status)
        return core::Error{productText(request) + ": " + status.error()};
    return std::unique_ptr<layout::TOutputInstructions>(std::move(ba));
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSiDocument(const DocumentRequest& request)
{
    auto data = singleLocaleRecord(request, "safety information sheet");
    if (!data)
        return core::Error{data.error()};
    auto si = std::make_unique<documents::TSichInfoOutput>(request.settings);
    si->SetDatenAnschrift(std::move(*data), request.address);
    return std::unique_ptr<layout::TOutputInstructions>(std::move(si));
}

} // namespace batch
