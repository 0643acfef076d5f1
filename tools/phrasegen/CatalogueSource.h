#pragma once

#include <string>
#include <string_view>

namespace phrasegen {

class BuiltCatalogue;

// C++ source that defines `const core::PhraseCatalogue& core::<function>()`
// over the catalogue as constant data: the index as a 16-bit array and each
// text as its own string literal (so no literal exceeds what compilers must
// accept).
std::string catalogueSource(const BuiltCatalogue& catalogue,
                            std::string_view function = "compiledPhraseCatalogue");

} // namespace phrasegen
