#include "batch/SdbDocument.h"

#include "sds/MakeSdbSheet.h"
#include "sds/TSdbOutput.h"

namespace batch {

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSdbDocument(const DocumentRequest& request)
{
    auto sheet = sds::makeSdbSheet({request.settings, request.lader, request.anschrift,
                                    request.kennung, request.locales});
    if (!sheet)
        return core::Error{sheet.error()};
    return std::unique_ptr<layout::TOutputInstructions>(std::move(*sheet));
}

} // namespace batch
