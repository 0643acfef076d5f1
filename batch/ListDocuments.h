#pragma once

#include "batch/DocumentRequest.h"

namespace batch {

// The product lists of request.deliveryFolder: in the language of the first print locale and
// holding the entries of the print locales only; without locales in the program's language
// and every language the delivery holds. Each fails naming the file when a table of the
// delivery (or, for the register list, a local table) cannot be read.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeDisposalList(const DocumentRequest& request);
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeTransportList(const DocumentRequest& request);
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeLaboratoryList(const DocumentRequest& request);
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeCustomsList(const DocumentRequest& request);
// The substance list of the delivery (with the setting AllDataAreas also of the customer's
// other deliveries).
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSubstanceList(const DocumentRequest& request);
// The register list of the local stock table of the current delivery.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeRegisterList(const DocumentRequest& request);

} // namespace batch
