#pragma once

#include "batch/DocumentRequest.h"
#include "core/Result.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <vector>

namespace batch {

// The safety data sheet of request.kennung in the class its record's format code chooses,
// with the record of the first locale as its own and the further locales as further print
// languages. Fails naming the product and locale when a record cannot be read, when its format
// code names no sheet, when the sheet holds fewer languages than asked for or when a further
// language needs other print fonts than the first; nothing is printed then.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSdbDocument(const DocumentRequest& request);

// Every language of a sheet prints in the fonts of its first: fails naming the product and the
// language when a further record of `records` needs other fonts with request.settings, so that
// such a language is refused with the reason rather than left out of the sheet it was asked for.
core::Status
checkSheetFonts(const DocumentRequest& request,
                const std::vector<layout::TOutputInstructionsBlatt::Datensatz>& records);

} // namespace batch
