#include "batch/SdbDocument.h"

#include "batch/PrintRecords.h"
#include "sds/MakeSdbSheet.h"
#include "sds/TSdbOutput.h"

namespace batch {

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSdbDocument(const DocumentRequest& request)
{
    auto records = printRecords(request);
    if (!records)
        return core::Error{records.error()};
    auto sheet = sds::makeSdbSheet(request.settings, std::move(*records), request.anschrift);
    if (!sheet)
        return core::Error{sheet.error()};
    return std::unique_ptr<layout::TOutputInstructions>(std::move(*sheet));
}

} // namespace batch
