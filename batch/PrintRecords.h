#pragma once

#include "batch/DocumentRequest.h"
#include "core/Result.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <string>
#include <string_view>
#include <vector>

namespace batch {

// "product ID (LOCALE)" for the request's first print locale, as reports name a product.
std::string productText(const DocumentRequest& request);

// The records of the request's print locales in order, all read before a document is made,
// so that no document leaves out a language it was asked for: the first is request.record
// when the front end holds it, the others are read through request.loader. An error names the
// product and the locale that cannot be read.
core::Result<std::vector<layout::TOutputInstructionsBlatt::Datensatz>>
printRecords(const DocumentRequest& request);

// The record of the request's first print locale, for a document (named `document` in errors)
// that prints one language: an error naming the product when more locales are asked for or the
// record cannot be read.
core::Result<layout::TOutputInstructionsBlatt::Datensatz>
singleLocaleRecord(const DocumentRequest& request, std::string_view document);

} // namespace batch
