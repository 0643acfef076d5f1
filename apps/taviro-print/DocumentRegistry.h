#pragma once

#include "batch/DocumentRequest.h"

#include <string>
#include <string_view>

namespace taviroprint {

using batch::DocumentRequest;

// The documents taviro-print can build, by the name --document takes. A new document
// plugs in with one row in the table of DocumentRegistry.cpp.
struct DocumentEntry {
    std::string_view name;
    // Whether the document is about one product: it is then written once per product.
    bool aboutProduct;
    // The document ready to export, or why it cannot be made (a product that cannot be read,
    // a format code that names no sheet, more print locales than the document holds).
    batch::DocumentMaker make;
    // Whether the document is about the products of one delivery taken together: it is then
    // written once, from the chosen delivery.
    bool aboutDelivery = false;
};

const DocumentEntry* findDocument(std::string_view name);
// The names, comma-separated, for messages and the usage text.
std::string documentNames();

} // namespace taviroprint
