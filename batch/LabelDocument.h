#pragma once

#include "batch/DocumentRequest.h"

namespace batch {

// The label of request.kennung in the class its record's format code chooses (EU or GHS),
// with the further locales as further languages where the label holds them, and the volume
// class of the package size kept for the product. Fails naming the product when a record
// cannot be read, the product has no countries or the label holds fewer languages.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeEtikettDocument(const DocumentRequest& request);

// The shoulder label of a gas cylinder for request.kennung in its first locale (one language).
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSchulteretikettDocument(const DocumentRequest& request);

} // namespace batch
