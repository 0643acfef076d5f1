#pragma once

#include "batch/DocumentRequest.h"
#include "core/Result.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <string>
#include <string_view>

namespace batch {

// "product ID (LOCALE)" for the request's first print locale, as reports name a product.
std::string productText(const DocumentRequest& request);

// The record of the request's first print locale, for a document (named `document` in errors)
// that prints one language: an error naming the product when more locales are asked for or the
// record cannot be read.
core::Result<layout::TOutputInstructionsBlatt::Datensatz>
singleLocaleRecord(const DocumentRequest& request, std::string_view document);

} // namespace batch
