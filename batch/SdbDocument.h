#pragma once

#include "batch/DocumentRequest.h"

namespace batch {

// The safety data sheet of request.kennung in the class its record's format code chooses,
// with the record of the first locale as its own and the further locales as further print
// languages. Fails naming the product and locale when a record cannot be read, when its format
// code names no sheet, when the sheet holds fewer languages than asked for or when a further
// language needs other print fonts than the first; nothing is printed then.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSdbDocument(const DocumentRequest& request);

} // namespace batch
