#pragma once

#include "batch/DocumentRequest.h"

namespace batch {

// The table documents of request.kennung in the first print locale, filled as the desktop
// fills them: the worker protection category matrix, the regulatory status and the three
// sheets of the detergents regulation (closed by the request's address). Each fails naming
// the product when its record cannot be read or more than one print locale is asked for.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeEinstufungsmatrixDocument(const DocumentRequest& request);
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeRegulStatusDocument(const DocumentRequest& request);
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeDetVoKennzDocument(const DocumentRequest& request);
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeDetVoMedDocument(const DocumentRequest& request);
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeDetVoVerzDocument(const DocumentRequest& request);

} // namespace batch
