#pragma once

#include "layout/TOutputInstructions.h"

#include <memory>
#include <string>
#include <string_view>

namespace taviroprint {

// The documents taviro-print can build, by the name --document takes. A new document
// plugs in with one row in the table of DocumentRegistry.cpp.
struct DocumentEntry {
    std::string_view name;
    std::unique_ptr<layout::TOutputInstructions> (*make)(core::IniSettings* settings);
};

const DocumentEntry* findDocument(std::string_view name);
// The names, comma-separated, for messages and the usage text.
std::string documentNames();

} // namespace taviroprint
